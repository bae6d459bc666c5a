// A hand stuck in a jar, freed with the hammer.

#include "Classes/firstaid/Phase8.h"
#include "Classes/kit/SoundAction.h"

namespace sunquill::firstaid {
namespace {

constexpr const char* kJar = "pahse_3_jar_up01.png";
constexpr const char* kWatchingTheJar = "Ideal_Left_around_EB_Sad";

}  // namespace

void Phase8::addJarMark() {
    jarMark = addMark(kJar, "R_Hand3", {-235, -20}, Follows::scaleAndTurn);
}

void Phase8::addHammerProps() {
    hammerInUse = addHidden("phase3_hammer_use.png", firstTool.slot);
    hammerInUse->setAnchor({1, 0});  // it swings about the end of its handle
}

// The jar on the patient moves with its bone, but the hammer is tested against this hidden copy,
// which keeps a fixed place.
void Phase8::addJarTarget() { jarTarget = addHidden(kJar, {521, 368}); }

void Phase8::addJarArrow() { jarArrow = addJumpingArrow({515, 365}); }

// Follows the finger with the swinging picture until it meets the jar. Then it takes over: touches
// go off, the hammer jumps to a fixed spot and strikes by itself.
void Phase8::dragHammer() {
    firstTool.sprite->setVisible(false);
    hammerInUse->setVisible(true);
    hammerInUse->setPosition(touchPoint + kAboveFinger);
    if (!meets(hammerInUse, jarTarget)) return;

    reachInjury(firstTool, jarArrow);
    setTouchEnabled(false);
    run(delay(0.8f), repeat(3, SoundAction::create("jar break.mp3", 0.5f)));
    hammerInUse->setPosition({588, 223});
    // After half a second come four swings of 0.4 seconds each, over at 2.1. hammer_work_done
    // hides the hammer at 0.5 + 2 = 2.5 seconds, so no swing is cut off.
    hammerInUse->run(delay(0.5f), repeat(4, rotateTo(0.2f, 30), rotateTo(0.2f, 0)));
    glance(kWatchingTheJar);
    scheduleOnce(&Phase8::hammer_animation, 0.5f);
}

void Phase8::releaseHammer() {
    hammerInUse->setVisible(false);
    jarArrow->setVisible(false);
}

void Phase8::hammer_animation() {
    glance(kWatchingTheJar);
    // Three pictures at half a second each last 1.5 seconds, so the jar is seen broken for a
    // moment before hammer_work_done removes it at 2.
    jarMark->run(animate(numbered("pahse_3_jar_up0%d.png", 1, 3), 0.5f));
    hammer_particl();
    scheduleOnce(&Phase8::hammer_particl, 1);
    scheduleOnce(&Phase8::hammer_work_done, 2);
}

void Phase8::hammer_particl() { addParticles(this, "Glass_Break1.plist", {516, 350}, {.z = 30}); }

void Phase8::hammer_work_done() {
    jarMark->setVisible(false);
    hammerInUse->setVisible(false);
    completeRound(firstTool);
    setTouchEnabled(true);
    tools_complt_particl({525, 337});
}

}  // namespace sunquill::firstaid
