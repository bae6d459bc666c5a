// The air conditioner is filled with gas: let go in time, or it catches fire.

#include <algorithm>

#include "Classes/kit/SoundAction.h"
#include "Classes/repair/Phase3.h"

namespace sunquill::repair {
namespace {

// Filling is a matter of timing: while the nozzle meets the inlet a timer raises gasCount, and the
// count at which the finger lifts decides the result. dragGas starts the timer and stops it when
// the nozzle leaves, ac_CheckCount counts and sets off the fire, and releaseGas settles the
// attempt. stopGas returns the count to 0, so an interrupted filling starts afresh.
constexpr Point kInlet{586, 674};
constexpr Point kNozzleFromFinger{-80, 100};
constexpr Point kCylinderOnInlet{1075, 585};
// One count a tick: 62 comes after about 1.24 seconds, 81 after 1.62 and 90 after 1.8. That leaves
// some 0.38 seconds in which to let go.
constexpr float kTickSeconds = 0.02f;

// The counts at which the air conditioner is full, is overfull and catches fire.
constexpr int kFull = 62;
constexpr int kOverfull = 81;
constexpr int kOnFire = 90;

constexpr Color kGrey{166, 166, 166};

struct GaugeLook {
    int from;
    const char* picture;
    Color colour;
};
// Ordered from the highest count down, because the first row that is reached wins: 70 misses 81
// and takes the green row. The row from 0 fits every count, so the search in showGasCount always
// finds one.
constexpr std::array<GaugeLook, 3> kGaugeLooks{{
    {kOverfull, "Phase3_Ac_Popup3.png", {255, 0, 0}},
    {kFull, "Phase3_Ac_Popup2.png", {0, 255, 0}},
    {0, "Phase3_Ac_Popup1.png", kGrey},
}};

Action shudder(float degrees) {
    return sequence(rotateTo(0.1f, degrees), rotateTo(0.1f, -degrees), rotateTo(0.1f, 0));
}

}  // namespace

void Phase3::addGasFittings() {
    gasNozzle = addSprite(this, "intersect_img.png", kParked, {.visible = false});
    gasInlet = addSprite(this, "Round_Indication.png", kInlet, {.visible = false});
    gasGauge = addSprite(this, kGaugeLooks.back().picture, {213, 576}, {.z = 50, .scale = 0});
    addNode(gasGauge, Label::create("GAS", "cars", 70), {196, 179})->setColor(kGrey);
    gasCountLabel = addNode(gasGauge, Label::create("0", "cars", 50), {196, 104});
}

void Phase3::pickUpGas() {
    // If the cylinder is picked up again within a second of the fire, the pending ac_Fire would
    // park it in mid-drag.
    unschedule(&Phase3::ac_Fire);
    run(SoundAction::create("FILL THE GAS IN THE AIR CONDITIONAR .mp3", 3));
    showMarker(markerGasInlet);
    airConditioner->setPicture("Phase3_ac02.png");
}

void Phase3::dragGas() {
    gasNozzle->setPosition(touchPoint + kNozzleFromFinger);
    if (!meets(gasNozzle, gasInlet)) {
        // On the way to the valve the voice must not be cut off.
        if (isScheduled(&Phase3::ac_CheckCount)) stopGas();
        return;
    }
    hideMarkers();
    tool(ToolNumber::gas).cursor->setPosition(kCylinderOnInlet);
    gasGauge->setScale(1);
    showGasCount();
    // Each move over the inlet comes through here, and the sounds would pile up if the last one
    // were not stopped.
    audio().stopEffect(gasSoundId);
    gasSoundId = playEffect("AC gas.mp3");
    schedule(&Phase3::ac_CheckCount, kTickSeconds);
}

void Phase3::releaseGas() {
    // Read before stopGas sets the count to 0. A count of 80 still passes, and 81 fails.
    const bool filled = gasCount >= kFull && gasCount < kOverfull;
    stopGas();
    airConditioner->setPicture(filled ? "Phase3_Repair_ac.png" : "Phase3_ac01.png");
    if (!filled) return;
    celebrateAt({673, 696});
    finishTool(ToolNumber::gas);
}

void Phase3::ac_CheckCount() {
    ++gasCount;
    showGasCount();
    if (gasCount >= kOverfull) {
        stopAllEffects();
        playEffect("fire.mp3");
    }
    if (gasCount == kOnFire) catchFire();
}

void Phase3::showGasCount() {
    const GaugeLook& look = *std::ranges::find_if(
        kGaugeLooks, [this](const GaugeLook& each) { return gasCount >= each.from; });
    gasGauge->setPicture(look.picture);
    gasCountLabel->setColor(look.colour);
    gasCountLabel->setText(std::to_string(gasCount));
}

void Phase3::stopGas() {
    stopAllEffects();
    unschedule(&Phase3::ac_CheckCount);
    gasCount = 0;
    gasGauge->setScale(0);
}

void Phase3::catchFire() {
    Tool& cylinder = tool(ToolNumber::gas);
    cylinder.dragging = false;
    addParticles(this, "fire.plist", kInlet, {.z = kFrontZ});
    // The count stays at 90 until ac_Fire clears it. Neither 90 nor 0 counts as filled, so a lift
    // before or after that fails alike.
    unschedule(&Phase3::ac_CheckCount);
    gasGauge->run(shudder(10));
    cylinder.cursor->run(shudder(0.5f));
    scheduleOnce(&Phase3::ac_Fire, 1);
}

// The cylinder goes back at once. The attempt is settled, as a failed one, when the finger lifts.
void Phase3::ac_Fire() {
    stopGas();
    tool(ToolNumber::gas).item->setScale(1);
    park(tool(ToolNumber::gas).cursor);
}

}  // namespace sunquill::repair
