#pragma once

#include <random>

#include "tools/playback/Playback.h"

namespace playback {

// Plays like a toddler, until a given frame. Half of what it does is aimed at things on the
// screen, which gets much further into a level than blind poking.
class Monkey {
public:
    Monkey(Playback& game, const MonkeyOptions& options, std::mt19937& random, long lastFrame)
        : game_(game), options_(options), random_(random), lastFrame_(lastFrame) {}

    void play();

private:
    void tap();
    void drag();
    void rub();
    void useTwoFingers();
    void cancelDrag();
    void pressBack();
    void rest();

    engine::Point land(int finger);
    void sweep(engine::Point from, engine::Point to, int frames, int finger);

    engine::Point pickPlace();
    engine::Point pickIn(const engine::Rect& area);
    bool mayTouch(engine::Point place) const;
    bool hasTime() const;
    // The standard distributions differ between libraries, and a seed should not.
    int below(std::size_t count) { return static_cast<int>(random_() % count); }

    Playback& game_;
    const MonkeyOptions& options_;
    std::mt19937& random_;
    long lastFrame_;
};

}  // namespace playback
