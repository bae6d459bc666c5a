#pragma once

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/Runtime.h"
#include "engine/scene/Director.h"
#include "tools/playback/TemporaryFolder.h"

namespace engine {

// A running engine with one empty scene. Its assets and its written files share a fresh folder.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        director().replaceScene(scene);
        frames(1);
    }

    static void frames(long count) {
        while (count-- > 0) director().frame(Director::kFrameSeconds);
    }
    static void wait(double seconds) { frames(std::lround(seconds / Director::kFrameSeconds)); }

    const playback::TemporaryFolder temporaryFolder;
    const std::filesystem::path folder = temporaryFolder.path();
    std::vector<std::string> errors;
    Runtime runtime{{folder, folder, nullptr, [this](LogLevel level, auto, std::string_view text) {
                         if (level == LogLevel::error) errors.emplace_back(text);
                     }}};
    Scene* const scene = Scene::create();
};

// What the folder holds, by name, in order.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

// Gives the file, or the link itself, a time of last change so many seconds ago.
inline void backdate(const std::filesystem::path& file, std::time_t seconds) {
    const timespec then{.tv_sec = std::time(nullptr) - seconds};
    const std::array<timespec, 2> times{then, then};
    EXPECT_EQ(utimensat(AT_FDCWD, file.c_str(), times.data(), AT_SYMLINK_NOFOLLOW), 0) << file;
}

// A disk with no room: while it lasts, writing to a file fails with "File too large".
class NoRoom {
public:
    NoRoom() : ignoring_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    NoRoom(const NoRoom&) = delete;
    NoRoom& operator=(const NoRoom&) = delete;
    ~NoRoom() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, ignoring_);
    }

private:
    void (*ignoring_)(int);
    rlimit saved_{};
};

}  // namespace engine
