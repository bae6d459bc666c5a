#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/Runtime.h"
#include "engine/scene/Director.h"

namespace engine {

// A running engine with one empty scene. Its assets and its written files share a fresh folder.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        director().replaceScene(scene);
        frames(1);
    }
    ~EngineTest() override { std::filesystem::remove_all(folder); }

    static void frames(long count) {
        while (count-- > 0) director().frame(Director::kFrameSeconds);
    }
    static void wait(double seconds) { frames(std::lround(seconds / Director::kFrameSeconds)); }

    const std::filesystem::path folder = makeFolder();
    std::vector<std::string> errors;
    Runtime runtime{{folder, folder, nullptr, [this](LogLevel level, auto, std::string_view text) {
                         if (level == LogLevel::error) errors.emplace_back(text);
                     }}};
    Scene* const scene = Scene::create();

private:
    static std::filesystem::path makeFolder() {
        std::string name = std::filesystem::temp_directory_path() / "sunquill-test-XXXXXX";
        if (!mkdtemp(name.data())) ADD_FAILURE() << "cannot make " << name;
        return name;
    }
};

}  // namespace engine
