// The water gun is set under the tap, filled by turning the tap on and off, and given to the child.

#include "Classes/beach/Phase4.h"
#include "Classes/kit/Pointers.h"
#include "engine/particles/ParticleSystem.h"

namespace sunquill::beach {
namespace {

constexpr Point kUnderTap{327, 337};
constexpr Point kHandAtTap{295, 500};
constexpr Color kWaterBlue{70, 185, 250};

// Where each drop that splashes off the gun starts to fall.
constexpr std::array<Point, 7> dropPath{
    {{320, 371}, {294, 384}, {300, 340}, {328, 348}, {298, 331}, {311, 318}, {316, 285}}};

}  // namespace

void Phase4::addTap() {
    tapStream = addParticles(this, "GunSparyParticle.plist",
                             isFirstChild() ? Point{285, 442} : Point{295, 438},
                             {.scale = 0, .rotation = 200});
    tapStream->setColor(kWaterBlue);
    tapSprite = isFirstChild() ? addSprite(this, "Ph4_tap-off.png", {80, 404}, {.anchor = Point{}})
                               : addSprite(this, "Ph4_tap-off.png", {202, 432});
    // The hit box keeps one place in every scene, although the tap's picture is placed differently
    // for the first child.
    tapDummy = addSprite(this, "Ph4_tap-Dummy.png", {269, 434}, {.visible = false});
    hintHand = addSprite(this, kSmallHandPicture, kHandAtTap, {.z = 15, .scale = 0});
}

void Phase4::addWaterDrops() {
    // The drops must stay in the order of dropPath, since startWater uses one index for both.
    for (const Point start : dropPath) {
        waterDrops.push_back(addSprite(this, "BT_WaterDrop.png", start,
                                       {.z = 20, .scale = 0.3f, .visible = false, .opacity = 150}));
    }
}

// Takes a touch on the tap, or on the filled gun under it.
bool Phase4::touchTapOrGun() {
    // The tap and the filled gun are never open to touch together: stopWater clears tapArmed in
    // the same step in which it sets gunFilled.
    if (tapArmed && isTouched(tapDummy, touchPoint)) {
        turnTap();
        return true;
    }
    Tool& gun = tool(ToolId::gun);
    if (!gunFilled || !isTouched(gun.dragged, touchPoint)) return false;
    hintHand->setScale(0);
    takeUp(gun);
    return true;
}

void Phase4::pickUpGun(Tool& gun) {
    // Only a gun that is both empty and locked is refused. That comes about when releaseGun has
    // locked a filled gun and shootGun has emptied it later.
    if (gunFilled || !gunLocked) pick(gun);
}

void Phase4::dragGun(Tool& gun) {
    // The gun is dragged twice. Empty, it has to meet the tap's arrow; filled, it goes to the
    // child like any other tool.
    if (gunFilled) return fitAtTarget(gun);
    if (!meets(gun.dragged, gun.target)) return;

    // The gun leaves the hand in the middle of the drag and stays under the tap. From here the tap
    // takes touches, through touchTapOrGun.
    held = nullptr;
    tapArmed = true;
    gun.dragged->setPosition(kUnderTap);
    // The tap's arrow must be hidden while target still points to it; the next line moves target
    // on to the arrow for the second drag.
    gun.target->setScale(0);
    gun.target = arrows[kGunArrow];
    glance("Lookaround_Down_Left_Normal");
    showHand(0.5f, kHandAtTap, kHandAtTap);
}

void Phase4::releaseGun(Tool& gun) {
    if (gunFilled) gunLocked = true;
    sendHome(gun);
}

void Phase4::turnTap() {
    hintHand->setScale(0);
    hintLayer->HideHint();
    tapSprite->run(rotateTo(0.1f, 2), rotateTo(0.1f, 0));
    playEffect("tap button.mp3");
    glance("Ideal_Left_around_EB_Normal");
    if (tapState == TapState::running) {
        stopWater();
    } else {
        startWater();
    }
    // stopWater silences all effects, the click above included, so the click has to be played
    // again after it.
    playEffect("tap button.mp3");
}

void Phase4::startWater() {
    // Until tap_OffSelect runs at 0.9 seconds, another touch on the tap comes here again. The old
    // loop must end first, or its id would be lost and the sound could not be stopped by it.
    audio().stopEffect(waterSoundId);
    waterSoundId = audio().loopEffect("water pour.mp3");
    tapSprite->setPicture("Ph4_tap-on.png");
    tapStream->setScale(0.4f, 1);
    for (std::size_t index = 0; index < dropPath.size(); ++index) {
        const Point start = dropPath[index];
        // The pauses run from 0.1 to 0.7 seconds and count twice in each round, once as a wait and
        // once as the unseen way back. The first drop repeats after 1.2 seconds and the last after
        // 2.4, so they fall out of step.
        const float pause = 0.1f * static_cast<float>(index + 1);
        Sprite* const drop = waterDrops[index];
        drop->stopAllActions();
        drop->setVisible(true);
        // A drop that was stopped halfway has to go back to its start, or its first fall would
        // begin in the wrong place.
        drop->setPosition(start);
        drop->run(forever(moveTo(1, start - Point{0, 40}), hide(), delay(pause),
                          moveTo(pause, start), show()));
    }
    scheduleOnce(&Phase4::tap_OffSelect, 0.9f);
}

void Phase4::tap_OffSelect() {
    tapState = TapState::running;
    showHand(0.5f, kHandAtTap, kHandAtTap);
}

void Phase4::stopWater() {
    stopAllEffects();
    tapSprite->setPicture("Ph4_tap-off.png");
    tapStream->setScale(0);
    for (Sprite* const drop : waterDrops) {
        drop->stopAllActions();
        drop->setVisible(false);
    }
    tapArmed = false;
    gunFilled = true;
    hintHand->setRotation(90);
    // The hand now glides from the gun towards the child, to show the second drag.
    showHand(0.1f, {330, 302}, {450, 335});
}

// From and to the same point, the hand blinks there.
void Phase4::showHand(float wait, Point from, Point to) {
    // The old loop never ends by itself and would pull against the new one. It may also have been
    // stopped between hide and show, so the hand has to be made visible again.
    hintHand->stopAllActions();
    hintHand->setVisible(true);
    showAt(hintHand, from, 0.8f);
    hintHand->run(delay(wait),
                  forever(moveTo(1, to), hide(), moveTo(1, from), delay(0.2f), show()));
}

// The child's animation brings a gun of its own.
void Phase4::shootGun(Tool& gun) {
    // With the flag cleared, touchTapOrGun no longer takes touches for the gun.
    gunFilled = false;
    gun.dragged->setScale(0);
    playLater(1, "water pump.mp3", 1.5f);
    grant(gun);
    checkAfterShrink();
}

}  // namespace sunquill::beach
