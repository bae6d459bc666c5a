#pragma once

#include "Classes/kit/Screen.h"

namespace sunquill {

// A drag that the hint hand shows without end.
struct HintRoute {
    Point from;
    Point to;
    float wait = 1.5f;    // before the hand appears
    int moveSeconds = 2;  // for one pass
};

// The layer of the hand that shows the player what to drag, and where to.
class HintAnimation : public Screen<HintAnimation> {
public:
    static constexpr int kEndless = -1;

    void init();

    // Replaces the running hint. The points are the fingertip's.
    void OneWayHintAnimation(float wait, float x1, float y1, float x2, float y2, int repeats,
                             int moveSeconds);
    void OneWayHintAnimation(const HintRoute& route) {
        OneWayHintAnimation(route.wait, route.from.x, route.from.y, route.to.x, route.to.y,
                            kEndless, route.moveSeconds);
    }
    void HideHint();

    Sprite* handSprite = nullptr;
};

}  // namespace sunquill
