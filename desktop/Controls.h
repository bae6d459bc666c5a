#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <utility>

#include "engine/core/Geometry.h"

namespace desktop {

// Turns the mouse, a touch screen and Escape into the game's fingers and back key.
class Controls {
public:
    // `windowSize` is in the units of the mouse's events.
    void handle(const SDL_Event& event, engine::Size windowSize);

    // For when the window goes away under them.
    void liftAllFingers();

private:
    // A finger on a touch screen, or the mouse with its button held.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
    enum class Phase { down, move, up };

    void handleFinger(const SDL_TouchFingerEvent& event, Phase phase);
    // `fraction` is of the window, from its top-left corner.
    void report(Pointer pointer, Phase phase, engine::Point fraction);

    // By the game's finger number. A third pointer is ignored.
    std::array<std::optional<Pointer>, 2> fingers_;
};

}  // namespace desktop
