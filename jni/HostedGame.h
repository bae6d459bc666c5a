#pragma once

#include <jni.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Services.h"
#include "engine/host/Application.h"
#include "engine/host/Runtime.h"
#include "jni/JavaHost.h"

namespace jni {

// The game as the library runs it: launched once, and never ended before the process is.
class HostedGame {
public:
    void setVm(JavaVM* vm) { host_.setVm(vm); }
    void setFolders(std::filesystem::path assets, std::filesystem::path writable);

    // The first call launches the game, once the folders hold a pack and a place to write; until
    // then each call is logged and refused. A later one tells the game that its GL context is new.
    void surfaceCreated(int width, int height);
    bool isLaunched() const { return application_ != nullptr; }

    // These need a game that is launched.
    void frame(std::int64_t nanoseconds);
    engine::Application& application() { return *application_; }
    // From the surface's pixels, with y down.
    engine::Point designPoint(float x, float y) const;

private:
    std::optional<std::string> whyNotLaunch() const;
    void launch();

    JavaHost host_;
    std::filesystem::path assetFolder_;
    std::filesystem::path writableFolder_;
    std::optional<engine::Runtime> runtime_;
    std::unique_ptr<engine::Application> application_;
    engine::Size surface_ = engine::kWindowSize;
    double previousFrame_ = 0;  // in seconds of the host's clock
};

inline HostedGame& hostedGame() { return engine::service<HostedGame>(); }

}  // namespace jni
