#pragma once

#include <algorithm>
#include <span>

#include "Classes/kit/Engine.h"

namespace sunquill::bedroom {

// Dirt that fades as a tool is moved over it, and the arrow that points it out.
struct Stain {
    // When the count reaches `rubCount`, the stain takes `opacity`. At 0 it is clean.
    struct Fade {
        int rubCount;
        Opacity opacity;
    };

    Sprite* sprite = nullptr;
    Sprite* arrow = nullptr;
    int rubCount = 1;
    bool done = false;

    // Counts one move. True for the one that makes it clean.
    bool rub(std::span<const Fade> fades) {
        const auto fade = std::ranges::find(fades, ++rubCount, &Fade::rubCount);
        if (fade == fades.end()) return false;
        sprite->setOpacity(fade->opacity);
        done = fade->opacity == 0;
        return done;
    }
};

// Only what is still dirty gets its arrow.
template <class Spots>
void showArrows(const Spots& spots, bool visible) {
    for (const auto& spot : spots) spot.arrow->setVisible(visible && !spot.done);
}

template <class Things>
bool allDone(const Things& things) {
    return std::ranges::all_of(things, [](const auto& thing) { return thing.done; });
}

}  // namespace sunquill::bedroom
