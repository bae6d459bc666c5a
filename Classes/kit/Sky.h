#pragma once

#include "Classes/kit/Nodes.h"

// The life in the sky that several levels have.

namespace sunquill {

// Six clouds that drift across the top of the screen, one after another.
void addClouds(Node* parent);

// A bird that crosses the screen again and again, in 10 s a time.
struct BirdFlight {
    Point start;
    float wait = 0;  // before each crossing
    float secondsPerFrame = 0.1f;
    std::optional<Point> end;      // off the right edge at its own height, unless given
    std::optional<Point> restart;  // for the later crossings; its start, unless given
};

// `pictures` is a pattern: number 0 is the bird at rest, and 2 .. 9 are a beat of its wings.
Sprite* addBird(Node* parent, const char* pictures, const BirdFlight& flight);

enum class Butterfly { orange, pinkBlue, orangeBlue };

// A butterfly that flies to and fro, mirrored on one of the two legs.
struct ButterflyFlight {
    Butterfly kind;
    Point start;
    Point turn;
    float legSeconds = 10;
    bool startsMirrored = false;
};

void addButterfly(Node* parent, const ButterflyFlight& flight, float scale,
                  Opacity opacity = kOpaque);

}  // namespace sunquill
