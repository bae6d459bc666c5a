// A patient out of breath, given the oxygen mask.

#include "Classes/firstaid/Phase8.h"

namespace sunquill::firstaid {
namespace {

// The mask lies in the top-left corner of a picture that is mostly its hose. Held any higher than
// this, the hose's end would show.
constexpr float kHighestFinger = 650;

}  // namespace

void Phase8::addOxygenMark() {
    oxygenMark = addMark("oxygen_injury_use_boy01.png", "Lips", {0, 35}, Follows::scaleAndTurn);
}

void Phase8::addOxygenProps() {
    oxygenBottleInUse = addHidden("phase3_oxygen_bottle_use.png", {947, 201});
    oxygenMask = addHidden("oxygen_phase3_mask.png", kParked);
}

// The test is between two small boxes instead of pictures, since most of the mask's picture is
// hose. The upper box waits out of the way until dragOxygen first puts it above the finger.
void Phase8::addMaskTargets() {
    maskTargetUpper = addHitBox(this, kParked, 0.5f);
    maskTargetLower = addHitBox(this, {622, 535}, 0.5f);
}

void Phase8::addMaskArrow() { mouthArrow = addJumpingArrow({624, 531}); }

void Phase8::pickUpOxygen() {
    secondTool.sprite->setVisible(false);
    for (Node* const node : {mouthArrow, oxygenBottleInUse, oxygenMask}) node->setVisible(true);
    // Lies 30 lower than in dragOxygen, so the mask rises by the height of kAboveFinger with the
    // first move.
    oxygenMask->setPosition(touchPoint + Point{390, -320});
}

void Phase8::dragOxygen() {
    // Above the limit the mask stays at its last place while the test box goes on following. With
    // the finger at y 700 the mask does not move, but the box is at 730.
    if (touchPoint.y <= kHighestFinger) oxygenMask->setPosition(touchPoint + Point{390, -290});
    maskTargetUpper->setPosition(touchPoint + kAboveFinger);
    if (!meets(maskTargetUpper, maskTargetLower)) return;

    reachInjury(secondTool, mouthArrow);
    playEffect("oxygen mask.mp3");
    glance("Ideal_EB_Mouth");
    // A fixed place replaces the finger's, so that the mask sits on the face of a boy or a girl.
    oxygenMask->setPosition(isBoy() ? Point{1020, 170} : Point{1020, 180});
    oxygen_mask_then_animatino();
}

void Phase8::releaseOxygen() {
    for (Node* const node : {mouthArrow, oxygenBottleInUse, oxygenMask}) node->setVisible(false);
}

void Phase8::oxygen_mask_then_animatino() {
    oxygenMark->run(animate({"pahse_3_oxygen_injury_boy01.png", "pahse_3_oxygen_injury_boy02.png",
                             "pahse_3_oxygen_injury_use_boy01.png"},
                            0.2f));
    patient->queue("Ideal_EB_Mouth", Play::once);
    scheduleOnce(&Phase8::oxygen_work_complet, 3);
}

void Phase8::oxygen_work_complet() {
    tools_complt_particl({624, 534});
    completeRound(secondTool);
    patient->queue("Ideal_Sad", Play::once);
    oxygenMark->setVisible(false);
    // Reused for its effect: it hides the arrow, the bottle and the mask together.
    releaseOxygen();
}

}  // namespace sunquill::firstaid
