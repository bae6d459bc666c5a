/*
 * Launches the game at the first surface that finds usable folders, and from then on passes it
 * frames and turns touch positions into its own coordinates. The folders are only stored when they
 * are set; the check waits for the surface. Each new surface also renews the size by which later
 * touches are scaled.
 */
#include "jni/HostedGame.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "Classes/shell/GameApplication.h"
#include "engine/audio/Audio.h"
#include "engine/audio/DeviceBackend.h"
#include "engine/core/Notifications.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/Pack.h"

namespace jni {

using namespace engine;

namespace {

// `D/tag: text` and `E/tag: text`, as a phone's log has them: the whole text, whatever it holds.
void writeLog(LogLevel level, std::string_view tag, std::string_view text) {
    // Written by its length, as a C string would end at the first U+0000.
    std::string line = level == LogLevel::error ? "E/" : "D/";
    line.append(tag).append(": ").append(text) += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// A name that the system would cut short, as a Java string may hold U+0000 and a path cannot.
bool holdsNul(const std::filesystem::path& folder) {
    return folder.native().find('\0') != std::string::npos;
}

}  // namespace

void HostedGame::setFolders(std::filesystem::path assets, std::filesystem::path writable) {
    assetFolder_ = std::move(assets);
    writableFolder_ = std::move(writable);
}

void HostedGame::surfaceCreated(int width, int height) {
    // Once the game is launched the folders are not checked again.
    if (const auto problem = isLaunched() ? std::nullopt : whyNotLaunch()) {
        writeLog(LogLevel::error, kDefaultLogTag, "nativeInit cannot launch the game: " + *problem);
        return;
    }
    // At least 1, because `designPoint` divides by both.
    width = std::max(width, 1);
    height = std::max(height, 1);
    surface_ = {static_cast<float>(width), static_cast<float>(height)};
    // Set before the launch or the notification, so that whatever these run finds the new size.
    renderer().setFrameSize(width, height);
    if (isLaunched()) {
        notifications().post(kComeToForeground);
    } else {
        launch();
    }
}

void HostedGame::frame(std::int64_t nanoseconds) {
    const double now = static_cast<double>(nanoseconds) * 1e-9;
    // The exchange stores the new time and gives the old one: a frame at 1,016,000,000 ns after
    // one at 1,000,000,000 ns passes on about 0.016 s.
    director().frame(now - std::exchange(previousFrame_, now),
                     [](Scene& scene) { renderer().draw(scene); });
}

Point HostedGame::designPoint(float x, float y) const {
    // The surface has y down and the game has it up: on a surface 800 high, y = 200 becomes 0.75
    // of the window's height.
    return {x / surface_.width * kWindowSize.width, (1 - y / surface_.height) * kWindowSize.height};
}

std::optional<std::string> HostedGame::whyNotLaunch() const {
    // Comes first, since an empty path also counts as relative and would get the wrong reason
    // below.
    if (assetFolder_.empty() || writableFolder_.empty()) {
        return std::string("nativeSetFolders must first name the pack and a writable folder");
    }
    for (const auto* const folder : {&assetFolder_, &writableFolder_}) {
        if (holdsNul(*folder)) {
            return "nativeSetFolders was given a folder whose name holds U+0000: " +
                   printable(folder->native());
        }
        // The process's current folder is nobody's choice, so it never stands in for one.
        if (folder->is_relative()) {
            return "nativeSetFolders must name absolute folders, not " +
                   printable(folder->native());
        }
    }
    // The disk is looked at last, once the names are known to be usable.
    return packProblem(assetFolder_);
}

void HostedGame::launch() {
    runtime_.emplace(Runtime::Setup{assetFolder_, writableFolder_, &host_, writeLog});
    audio().setBackend(openSoundDevice());
    // Assigned before the call below, so `isLaunched` is already true while the game starts up.
    application_ = std::make_unique<sunquill::GameApplication>();
    application_->applicationDidFinishLaunching();
}

}  // namespace jni
