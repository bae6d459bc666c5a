// Four thorns, carried to the tray one by one with the tweezers.

#include <algorithm>

#include "Classes/firstaid/Phase8.h"
#include "Classes/kit/Search.h"

namespace sunquill::firstaid {
namespace {

// clang-format off
constexpr std::array<ThornFacts, 4> kThorns{{
    // picture                       bone       offset      target      arrow       rotation carryingTip
    {"phase8_tweezers_injury01.png", "L_Hand3", {180, 120}, {685, 465}, {691, 490}, 0,       {-30, 80}},
    {"phase8_tweezers_injury02.png", "L_Leg1",  {90, -40},  {675, 302}, {689, 310}, 30,      {-30, 50}},
    {"phase8_tweezers_injury03.png", "R_Leg2",  {-70, -40}, {590, 223}, {565, 210}, -40,     {-30, 50}},
    {"phase8_tweezers_injury04.png", "Body",    {-50, 60},  {575, 363}, {561, 382}, -40,     {-30, 50}},
}};
// clang-format on

constexpr Point kEmptyTip{-30, 80};  // from the finger
constexpr const char* kPickSound = "thorn pick.mp3";

// After a moment the tray, or what lies in it, is whisked out of the room.
void clearAway(Node* node, float y) { node->run(delay(1), moveTo(0.1f, {3660, y})); }

}  // namespace

void Phase8::addThornMarks() {
    for (std::size_t i = 0; i < thorns.size(); ++i) {
        // addThornTargets and addThornArrows read their places through facts, so the marks have to
        // be added before them.
        thorns[i].facts = &kThorns[i];
        thorns[i].mark =
            addMark(kThorns[i].picture, kThorns[i].bone, kThorns[i].offset, Follows::scale);
    }
}

void Phase8::addTweezersProps() {
    // Two layers above a held tool, so that the upper part of the tweezers covers the thorn, which
    // is carried at kHeldZ.
    tweezersTip = addHidden("phase3_tweezers_use_uppart.png", firstTool.slot, kHeldZ + 2);
    tweezersTipTarget = addHitBox(this, firstTool.slot, 0.5f);
}

void Phase8::addThornTargets() {
    binTarget = addHitBox(this, kParked, 1);
    // Each target has two uses: hidden, it is the area where the thorn can be gripped, and once
    // lifted it is the picture that travels with the tweezers.
    for (Thorn& thorn : thorns) thorn.target = addHidden(thorn.facts->picture, thorn.facts->target);
}

void Phase8::addThornArrows() {
    for (Thorn& thorn : thorns) {
        thorn.arrow = addJumpingArrow(thorn.facts->arrow, thorn.facts->arrowRotation);
    }
}

void Phase8::tweezer_hint_show() {
    for (const Thorn& thorn : thorns) thorn.arrow->setVisible(thorn.hold == ThornHold::onPatient);
}

void Phase8::tweezer_hint_false() {
    for (const Thorn& thorn : thorns) thorn.arrow->setVisible(false);
}

// Null when the tweezers are empty. At most one thorn is held, since dragTweezers tries to lift
// one only when this finds none.
Phase8::Thorn* Phase8::heldThorn() {
    return firstOf(thorns, [](const Thorn& thorn) { return thorn.hold == ThornHold::held; });
}

void Phase8::dragTweezers() {
    firstTool.sprite->setPosition(touchPoint + kAboveFinger);
    tweezersTip->setPosition(touchPoint + kAboveFinger);
    if (Thorn* const thorn = heldThorn()) {
        carryThorn(*thorn);
    } else {
        liftThorn();
    }
}

void Phase8::liftThorn() {
    tweezersTipTarget->setPosition(touchPoint + kEmptyTip);
    // Where the tip touches two thorns at once, the earlier one in the array is taken.
    Thorn* const thorn = firstOf(thorns, [this](const Thorn& each) {
        return each.hold == ThornHold::onPatient && meets(each.target, tweezersTipTarget);
    });
    if (!thorn) return;

    playEffect(kPickSound);
    thorn->hold = ThornHold::held;
    thorn->mark->setVisible(false);
    thorn->target->setVisible(true);
    pinchTweezers(true);

    // If the tray was about to leave after the last thorn, it stays for this one.
    thornTray->stopAllActions();
    binTarget->stopAllActions();
    // The tray may already have left after an earlier thorn, so it is set back in its place for
    // each new one.
    scheduleOnce(&Phase8::plat_come_inused_tweezer, 0.7f);
}

void Phase8::carryThorn(Thorn& thorn) {
    // The point that must reach the tray depends on the thorn. With the finger at (900, 200), the
    // second thorn's point is at (870, 250), while its picture is drawn at (870, 270).
    tweezersTipTarget->setPosition(touchPoint + thorn.facts->carryingTip);
    thorn.arrow->setVisible(false);
    thorn.target->setPosition(touchPoint + Point{-30, 70});
    thorn.target->setZOrder(kHeldZ);
    if (meets(tweezersTipTarget, binTarget)) binThorn(thorn);
}

void Phase8::binThorn(Thorn& thorn) {
    constexpr Point kInTray{845, 162};
    settingPanel->ShowSettingPanel();
    tools_complt_particl({863, 203});
    playEffect(kPickSound);
    glance("Lookaround_Down_Right_Sad");
    // The tool itself is still held, so the next drag goes to liftThorn and another thorn can be
    // fetched without letting go.
    pinchTweezers(false);

    thorn.hold = ThornHold::binned;
    thorn.target->setZOrder(kToolZ);
    thorn.target->run(together(jump(0.3f, 50), moveTo(0.2f, kInTray)));
    // This runs beside the hop above, which ends after 0.3 s. The thorn then lies still until 1 s,
    // when it leaves together with the tray, each at its own height.
    clearAway(thorn.target, kInTray.y);
    clearAway(binTarget, kTrayPlace.y);
    clearAway(thornTray, kTrayPlace.y);

    // The thorn was marked as binned above, so it is counted here and the fourth one ends the
    // round.
    if (std::ranges::count(thorns, ThornHold::binned, &Thorn::hold) == std::ssize(thorns)) {
        tweezer_work_done();
    }
}

// A thorn that is let go is back in the patient.
void Phase8::releaseTweezers() {
    tweezer_hint_false();
    Thorn* const thorn = heldThorn();
    if (!thorn) return;
    thorn->hold = ThornHold::onPatient;
    thorn->mark->setVisible(true);
    thorn->target->setVisible(false);
    // The target was carried off with the finger. Unless it returns to its place on the patient,
    // the tweezers could not grip this thorn there again.
    thorn->target->setPosition(thorn->facts->target);
    pinchTweezers(false);
    clearAway(thornTray, kTrayPlace.y);
}

void Phase8::pinchTweezers(bool pinched) {
    firstTool.sprite->setPicture(pinched ? "phase3_tweezers_use.png" : "phase3_tweezers.png");
    tweezersTip->setVisible(pinched);
}

void Phase8::plat_come_inused_tweezer() {
    thornTray->setPosition(kTrayPlace);
    // The hit box has to move with the tray, since carryThorn tests against the box and not
    // against the picture.
    binTarget->setPosition(kTrayPlace);
}

void Phase8::tweezer_work_done() { completeRound(firstTool); }

}  // namespace sunquill::firstaid
