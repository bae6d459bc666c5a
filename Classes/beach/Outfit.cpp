// How each thing is put on the child.

#include "Classes/beach/Phase4.h"

namespace sunquill::beach {
namespace {

constexpr float kWornScale = 1.2f;
constexpr float kLargeWornScale = 1.3f;

Action hop() { return jump(0.5f, 10); }

// A scaling of 0 seconds is a jump, so the worn piece pops up at full size when the wait is over.
// Callers choose the wait to match the moment at which the dragged picture is gone.
Action appearAfter(float wait, float scale) { return sequence(delay(wait), scaleTo(0, scale)); }

}  // namespace

void Phase4::putOnCap(Tool& /*cap*/) {
    charCap->setVisible(true);
    charCap->setScale(kWornScale);
    // The angles are end positions: the cap spins three quarters of a turn one way, one and a half
    // turns back, and comes to rest upright after 0.6 seconds.
    charCap->run(rotateTo(0.2f, -270), rotateTo(0.2f, 270), rotateTo(0.2f, 0));
    // There is no grant here or in putOnTowel, because openPanel shrinks the icon once the panel
    // opens.
    offerDesigns(&Phase4::cap_ScrollEntry);
}

void Phase4::putOnTowel(Tool& towel) {
    towel.dragged->setPosition({458, 480});
    towel.dragged->run(together(rotateTo(0.3f, 90), scaleTo(0.3f, 0)));
    charTowel->run(appearAfter(0.3f, kWornScale));
    offerDesigns(&Phase4::towel_ScrollEntry);
}

void Phase4::putOnFlippers(Tool& flippers) {
    childSkeleton->run(hop());
    flippers.dragged->setPosition({493, 143});
    // The swap falls on the end of the half-second hop, so the child lands with the flippers on.
    flippers.dragged->run(delay(0.5f), scaleTo(0, 0));
    for (Sprite* const flipper : flippers.worn) flipper->run(appearAfter(0.5f, kWornScale));
    grant(flippers);
    checkAfterShrink();
}

void Phase4::putOnBucket(Tool& bucket) {
    bucket.dragged->setPosition({598, 356});
    bucket.dragged->run(scaleTo(0.3f, 0));
    charBucket->run(appearAfter(0.3f, 1));
    charBucket->setRotation(1);
    // This runs beside the scaling above. The bucket is there at 0.3 seconds, starts to swing at
    // 0.7 and hangs straight at 1.6.
    charBucket->run(delay(0.7f), rotateTo(0.3f, 8), rotateTo(0.3f, -10), rotateTo(0.3f, 0));
    grant(bucket);
    checkAfterShrink();
}

void Phase4::putOnBall(Tool& ball) {
    ball.dragged->setScale(0);
    charBall->setScale(1);
    grant(ball);
    checkAfterShrink();
}

void Phase4::putOnTube(Tool& tube) {
    tubeState = TubeState::flat;
    tube.dragged->setScale(0);
    for (SkeletonSprite* const side : tube.worn) {
        side->setScale(1);
        loosen(side, hop());
    }
    grant(tube);
    checkAfterShrink();
}

void Phase4::putOnMask(Tool& mask) {
    mask.dragged->setScale(0);
    // The three pieces are set one by one rather than through the worn list, since they differ in
    // scale and motion.
    charMask1->setScale(child->isBoy ? kLargeWornScale : kWornScale);
    loosen(charMask1, hop());
    charMask2->setScale(kLargeWornScale);
    loosen(charMask2, rotateTo(0.5f, 15));
    mouthpiece->setScale(kLargeWornScale);
    bubbleParticle->setScale(1);
    grant(mask);
    // The mask takes its own way to check_Complete: 2 seconds of bubbles and 3 more in
    // mask_Action, so this check comes 5 seconds after the mask is put on.
    scheduleOnce(&Phase4::mask_Action, 2);
}

void Phase4::mask_Action() {
    // This cuts off every effect that is playing, not just those of the mask.
    stopAllEffects();
    bubbleParticle->setScale(0);
    loosen(charMask2, rotateTo(0.5f, -15));
    scheduleOnce(&Phase4::check_Complete, 3);
}

// Lets a worn thing off its bone for a second, for a motion of its own.
void Phase4::loosen(SkeletonSprite* worn, Action motion) {
    worn->CanUpdatePosition(false);
    worn->run(std::move(motion));
    // The motion must end within this second, as the half-second hops and tilts do; after that the
    // bone takes over the position again.
    scheduleOnce(&Phase4::tube_Update, 1);
}

void Phase4::tube_Update() {
    // The timer cannot say which piece was loosened, so all worn pieces are pinned again. For
    // those that were never loose this changes nothing.
    for (const Tool& each : tools) {
        for (SkeletonSprite* const worn : each.worn) worn->CanUpdatePosition(true);
    }
}

}  // namespace sunquill::beach
