// A spoonful of syrup. This is the one complaint that leaves no mark.

#include "Classes/firstaid/Phase8.h"
#include "Classes/kit/Motions.h"

namespace sunquill::firstaid {
namespace {

// Feeds the patient a spoonful with three sprites in place of one: the bottle, the empty spoon and
// the syrup in it. Dragging hides the tool's own picture and moves spoon and syrup together at a
// fixed offset, until the syrup meets the mouth. A timer then lets the swallowing play out before
// the round closes.
constexpr int kBottleZ = 4;  // behind its spoon
constexpr Point kSyrupFromSpoon{-53, 10};

}  // namespace

void Phase8::addSyrupProps() {
    syrupBottle = addSprite(this, "phase8_syrup_bottle.png", secondTool.slot, {.z = kBottleZ});
    spoonEmpty = addHidden("phase3_spoon_empty_use.png", secondTool.slot);
    syrupSpoon = addHidden("syrup_phase3_use.png", secondTool.slot, kHeldZ + 2);
    syrupSpoon->setAnchor({0, 1});  // it shrinks towards the lips
}

void Phase8::addMouthTarget() { mouthTarget = addHitBox(this, {626, 511}, 0.5f); }

void Phase8::addSpoonArrow() {
    mouthArrow = addArrow({597, 489}, -90);
    mouthArrow->run(shuttle(0.4f, {597, 489}, {580, 489}));
}

// The bottle hops up and pours.
void Phase8::pickUpSpoon() {
    mouthArrow->setVisible(true);
    syrupBottle->setZOrder(kHeldZ);
    syrupBottle->run(together(jump(0.5f, 50), rotateTo(0.2f, -30)), rotateTo(0.1f, 0));
}

void Phase8::dragSpoon() {
    // The tool's picture shows the full spoon, so it gives way to the two separate parts. putBack
    // makes it visible again.
    secondTool.sprite->setVisible(false);
    syrupBottle->setZOrder(kBottleZ);
    spoonEmpty->setVisible(true);
    spoonEmpty->setPosition(touchPoint + Point{0, 100});
    syrupSpoon->setVisible(true);
    syrupSpoon->setPosition(spoonEmpty->position() + kSyrupFromSpoon);
    if (!meets(syrupSpoon, mouthTarget)) return;

    constexpr Point kAtLips{676, 490};
    reachInjury(secondTool, mouthArrow);
    playEffect("syrup sip.mp3");
    glance("Ideal_EB_Mouth");
    spoonEmpty->run(moveTo(0.2f, kAtLips));
    syrupSpoon->run(moveTo(0.2f, kAtLips + kSyrupFromSpoon));
    // This runs alongside the move above: the syrup reaches the lips after 0.2 s, waits, and is
    // gone at 1.5 s, well before the round closes at 2.5 s.
    syrupSpoon->run(delay(1), scaleTo(0.5f, 0));
    scheduleOnce(&Phase8::spoon_work_done, 2.5f);
}

void Phase8::releaseSpoon() {
    syrupBottle->setZOrder(kBottleZ);
    for (Node* const node : {mouthArrow, spoonEmpty, syrupSpoon}) node->setVisible(false);
}

void Phase8::spoon_work_done() {
    tools_complt_particl({620, 524});
    completeRound(secondTool);
    syrupBottle->setOpacity(kUsedOpacity);
    // reachInjury has already cleared held, so lifting the finger no longer hides the spoon and
    // the arrow. It has to be done here.
    releaseSpoon();
}

}  // namespace sunquill::firstaid
