#pragma once

#include <jni.h>

#include <initializer_list>

#include "engine/host/HostPort.h"

namespace jni {

// The host port, served by a Java VM. No call leaves a local reference or an exception behind.
class JavaHost final : public engine::HostPort {
public:
    void setVm(JavaVM* vm) { vm_ = vm; }

    std::optional<std::string> call(const engine::HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

private:
    std::optional<std::string> callStatic(const char* classPath, const std::string& method,
                                          const std::string& signature,
                                          std::initializer_list<std::string> arguments);

    JavaVM* vm_ = nullptr;
};

}  // namespace jni
