// A swim tube is held on the pump until it is full, and put on the child without letting go.

#include "Classes/beach/Phase4.h"
#include "Classes/shell/GameLanguage.h"
#include "engine/scene/Label.h"

namespace sunquill::beach {
namespace {

constexpr Point kOnPump{747, 490};
constexpr Rect kPumpArea{779, 473, 50, 50};
constexpr float kPlateMargins = 44;

// Half of a tube's flight when it is let go at the pump.
Action whizzTo(Point target) { return together(moveTo(0.5f, target), rotateBy(0.3f, 720)); }

}  // namespace

void Phase4::addHoldLabel() {
    holdLabel = addNode(this, Label::create(ZylMultiLanguageString("HOLD IT!!"), "GROBOLD", 40),
                        {505, 379}, {.scale = 0});
    holdLabel->setColor({0, 0, 255});

    // The words lie across the child's clothes, and could not be read without a plate.
    const Size words = holdLabel->size();
    Sprite* const plate = addSprite(holdLabel, "Ph4_hold-plate.png", words.centre(), {.z = -1});
    plate->setScaleX((words.width + kPlateMargins) / plate->size().width);
}

void Phase4::pickUpTube(Tool& tube) {
    tube.dragged->setPicture(tube.facts->dragPicture());
    tube.target = arrows[kPumpArrow];
    // Two of the three do not wait for the panel to be armed.
    if (tube.facts->id != ToolId::tube1) panelArmed = true;
    pick(tube);
}

void Phase4::dragTube(Tool& tube) {
    if (tubeState == TubeState::inflated) {
        fitAtTarget(tube);
    } else if (meets(tube.dragged, tube.target)) {
        setOnPump(tube);
    }
}

void Phase4::setOnPump(Tool& tube) {
    pumpedTube = &tube;
    tubeState = TubeState::onPump;
    tube.target->setScale(0);
    tube.dragged->setPosition(kOnPump);
    glance("Ideal_Right_around_EB_Normal");
    holdLabel->setScale(1);
    holdLabel->run(forever(fadeTo(0.5f, kOpaque), delay(1), fadeTo(0.5f, 0)));
    scheduleOnce(&Phase4::tube_Hold, 0.2f);
}

void Phase4::tube_Hold() {
    playEffect("tube air fill.mp3");
    pumpedTube->dragged->setPicture(format("Ph4_Air_tube00%d.png", pumpedTube->facts->tubeNumber));
    scheduleOnce(&Phase4::tube1_Ready, 2.5f);
}

void Phase4::tube1_Ready() {
    stopPumping();
    tubeState = TubeState::inflated;
    playEffect("tube air fill.mp3");
    burstAt({767, 482});
    pumpedTube->dragged->setPicture(format("Ph4_Used_tube0%d.png", pumpedTube->facts->tubeNumber));
    pumpedTube->target = arrows[pumpedTube->facts->arrow];
    pumpedTube->target->setScale(1);
}

void Phase4::stopPumping() {
    vanish(holdLabel);
    unschedule(&Phase4::tube_Hold);
    unschedule(&Phase4::tube1_Ready);
}

// The air is lost either way.
void Phase4::releaseTube(Tool& tube) {
    stopPumping();
    tubeState = TubeState::flat;
    tube.dragged->setPicture(tube.facts->dragPicture());
    if (!isWanted(tube) || !meets(tube.dragged, kPumpArea)) return sendHome(tube);

    stopAllEffects();
    pumpedTube = &tube;
    tube.target->setScale(0);
    tube.dragged->run(whizzTo({939, 663}), whizzTo({30, 760}));
    scheduleOnce(&Phase4::tube1_Action, 1);
}

void Phase4::tube1_Action() { sendHome(*pumpedTube); }

}  // namespace sunquill::beach
