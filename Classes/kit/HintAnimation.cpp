/*
 * Moves one hand sprite along a straight line to show a drag, and parks it far away and
 * transparent when no hint runs.
 */
#include "Classes/kit/HintAnimation.h"

#include "Classes/kit/Motions.h"
#include "Classes/kit/Nodes.h"

namespace sunquill {
namespace {

constexpr Point kTipToCentre{50, 0};
constexpr Point kHandParked{10000, 100000};

}  // namespace

void HintAnimation::init() {
    handSprite = addSprite(this, "Indication_Hand.png", kHandParked, {.scale = 0.8f, .opacity = 0});
}

void HintAnimation::OneWayHintAnimation(float wait, float x1, float y1, float x2, float y2,
                                        int repeats, int moveSeconds) {
    // Both ends shift alike: a fingertip at x 100 puts the hand at x 150.
    const Point from = Point{x1, y1} + kTipToCentre;
    const Point to = Point{x2, y2} + kTipToCentre;
    handSprite->stopAllActions();
    handSprite->setRotation(0);
    handSprite->setPosition(from);
    // As an unsigned count, kEndless turns from -1 into 4294967295 passes.
    handSprite->run(delay(wait), show(), fadeIn(0),
                    repeat(static_cast<std::uint32_t>(repeats),
                           glide(static_cast<float>(moveSeconds), from, to)));
}

void HintAnimation::HideHint() {
    handSprite->stopAllActions();
    handSprite->setPosition(kHandParked);
    handSprite->setOpacity(0);
}

}  // namespace sunquill
