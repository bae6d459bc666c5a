/*
 * Plays the game in an SDL window. The constructor prepares the data folder, the sound and the
 * application, in that order, and `run` then repeats one turn: wait for the clock, handle the
 * queued events, draw a frame. Window events decide whether the game is in the background, where
 * turns go by without a frame, and other events go to the controls. A quit event, the host's wish
 * to quit or a failed drawing ends the loop.
 */
#include "desktop/Player.h"

#include <alsa/asoundlib.h>

#include "Classes/shell/GameApplication.h"
#include "desktop/FrameClock.h"
#include "engine/audio/Audio.h"
#include "engine/audio/DeviceBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace desktop {

using namespace engine;

namespace {

// ALSA would fill the terminal on a machine that merely has no sound card.
void ignoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

Player::Player(Window& window, const std::filesystem::path& assetFolder, const User& user)
    : window_(window),
      host_(user),
      runtime_({assetFolder, user.dataFolder, &host_}),
      application_(std::make_unique<sunquill::GameApplication>()) {
    // Without the folder the game still plays, but keeps nothing.
    if (user.dataFolder.empty()) {
        logError("neither XDG_DATA_HOME nor HOME names an absolute folder, so nothing is saved");
    } else {
        makeFolder(user.dataFolder);
    }
    snd_lib_error_set_handler(ignoreAlsaComplaint);
    audio().setBackend(openSoundDevice());
    application_->applicationDidFinishLaunching();
}

bool Player::run() {
    FrameClock clock;
    bool drawn = true;
    bool closed = false;
    while (drawn && !closed && !host_.wasAskedToQuit()) {
        // In the background there is nothing to do until something happens.
        if (inBackground_) SDL_WaitEvent(nullptr);
        const double seconds = clock.awaitFrame();
        // The wait in the background was given no event to fill, so the one that ended it is still
        // queued and is handled here.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            closed = closed || event.type == SDL_QUIT;
            handle(event);
        }
        if (inBackground_) continue;
        // `drawn` changes only when the director calls back to show a scene; otherwise the last
        // result stands.
        director().frame(seconds, [&](Scene& scene) { drawn = window_.show(scene); });
    }
    return drawn;
}

void Player::handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else {
        controls_.handle(event, window_.size());
    }
}

void Player::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
    }
}

void Player::setInBackground(bool inBackground) {
    // Events that say the same twice, such as minimized and then hidden, reach the application
    // once.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        // A window out of sight may not be told of a release, so held fingers are lifted before
        // the application goes to the background.
        controls_.liftAllFingers();
        application_->applicationDidEnterBackground();
    } else {
        application_->applicationWillEnterForeground();
    }
}

}  // namespace desktop
