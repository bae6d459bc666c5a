/*
 * Turns SDL events into touches with finger number 0 or 1, and Escape into the back key. Mouse and
 * finger events take separate filters and meet in report, which remembers in fingers_ which
 * pointer holds which number from its press to its release. Positions travel as fractions of the
 * window and become game coordinates at the end.
 */
#include "desktop/Controls.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace desktop {

using namespace engine;

namespace {

// A mouse can be dragged out of the window; a finger stops at the edge of its screen.
Point designPoint(Point fraction) {
    // The game's y axis points up, so a fraction of 0.25 from the top becomes 0.75 of the height.
    return {std::clamp(fraction.x, 0.0f, 1.0f) * kWindowSize.width,
            (1 - std::clamp(fraction.y, 0.0f, 1.0f)) * kWindowSize.height};
}

}  // namespace

void Controls::handle(const SDL_Event& event, Size windowSize) {
    const auto reportMouse = [&](const auto& mouse, Phase phase) {
        if (mouse.which == SDL_TOUCH_MOUSEID) return;  // the echo of a touch
        report({SDL_MOUSE_TOUCHID, 0}, phase,
               {static_cast<float>(mouse.x) / windowSize.width,
                static_cast<float>(mouse.y) / windowSize.height});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            reportMouse(event.button, event.type == SDL_MOUSEBUTTONUP ? Phase::up : Phase::down);
            break;
        case SDL_MOUSEMOTION: reportMouse(event.motion, Phase::move); break;
        case SDL_FINGERDOWN: handleFinger(event.tfinger, Phase::down); break;
        case SDL_FINGERMOTION: handleFinger(event.tfinger, Phase::move); break;
        case SDL_FINGERUP: handleFinger(event.tfinger, Phase::up); break;
        case SDL_KEYDOWN:
            // A key held down sends repeats, which are left out so that one press goes back once.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input().backKey();
            break;
    }
}

void Controls::liftAllFingers() {
    for (int finger = 0; finger < std::ssize(fingers_); ++finger) {
        // Once its slot is empty, a pointer's later move or release finds no match in report and
        // is dropped.
        if (std::exchange(fingers_[finger], std::nullopt)) input().touchCancel(finger);
    }
}

void Controls::handleFinger(const SDL_TouchFingerEvent& event, Phase phase) {
    // The mouse's echo and a touch pad, which moves the mouse, would both count twice.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // The values above DIRECT are SDL's two indirect kinds of device.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    report({event.touchId, event.fingerId}, phase, {event.x, event.y});
}

void Controls::report(Pointer pointer, Phase phase, Point fraction) {
    // A pointer that is already known keeps its number; a free slot is sought for a new press
    // alone.
    auto slot = std::ranges::find(fingers_, std::optional(pointer));
    if (slot == fingers_.end() && phase == Phase::down) {
        slot = std::ranges::find(fingers_, std::optional<Pointer>());
    }
    // Ends a mouse move with no button held, and a press while both slots are taken.
    if (slot == fingers_.end()) return;

    *slot = phase == Phase::up ? std::nullopt : std::optional(pointer);
    // The slot may just have been emptied by a release, but its position still gives the finger
    // number.
    const int finger = static_cast<int>(slot - fingers_.begin());
    switch (phase) {
        case Phase::down: input().touchDown(finger, designPoint(fraction)); break;
        case Phase::move: input().touchMove(finger, designPoint(fraction)); break;
        case Phase::up: input().touchUp(finger, designPoint(fraction)); break;
    }
}

}  // namespace desktop
