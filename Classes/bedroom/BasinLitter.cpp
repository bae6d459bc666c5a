// At the basin, first: three pieces of litter go into the bin.

#include "Classes/bedroom/phase2_bad_room_view.h"

namespace sunquill::bedroom {
namespace {

constexpr Point kBinHome{789, 131};
constexpr Point kBinAway{-1789, 131};

// Litter falls in behind the bin's front.
enum Depth { kLyingZ = 20, kTakenZ = 25, kCarriedZ = 30, kBinFrontZ = 30 };

struct LitterFacts {
    const char* picture;
    Point position;
    HintRoute hint;
};

constexpr std::array<LitterFacts, 3> kLitter{{
    {"phase2_img_tool02.png", {334, 294}, {{358, 285}, {685, 200}, 1.5f, 1}},
    {"phase2_img_tool01.png", {275, 528}, {{260, 503}, {685, 282}, 1.5f, 1}},
    {"phase2_img_tool03.png", {683, 272}, {{685, 282}, {714, 253}, 1.5f, 1}},
}};
// These name the rows of kLitter by position, and bathObjects is filled in the same order.
// Reordering the rows means reordering this list.
enum LitterIndex : std::size_t { kTube, kBottle, kAppleCore };

// Lasts 0.2 + 2 × 0.3 = 0.8 seconds and ends at angle 0, so the bin is left upright.
Action rattle() {
    return sequence(jump(0.2f, 10),
                    repeat(2, rotateTo(0.1f, -2), rotateTo(0.1f, 2), rotateTo(0.1f, 0)));
}

}  // namespace

void phase2_bad_room_view::addLitter() {
    binBack = addSprite(bathLayer, "phase2_img_dustbean-back.png", kBinAway);
    binFront = addSprite(bathLayer, "phase2_img_dustbean-front.png", kBinAway);
    binMouth = addHitBox(bathLayer, {760, 217}, 0.8f);
    for (std::size_t index = 0; const LitterFacts& litter : kLitter) {
        // Replacing the whole entry also resets its `done` mark when the layer is built anew.
        bathObjects[index++] = {addSprite(bathLayer, litter.picture, litter.position)};
    }
}

void phase2_bad_room_view::moveBin(bool in) {
    for (Sprite* const half : {binBack, binFront}) half->run(moveTo(1, in ? kBinHome : kBinAway));
}

void phase2_bad_room_view::pickUpLitter() {
    // A second touch must not replace the piece already in the hand, which would then never be put
    // back.
    if (heldBathObject) return;
    heldBathObject = touchedThing(bathObjects);
    if (!heldBathObject) return;
    bathObjects[*heldBathObject].sprite->setZOrder(kTakenZ);
    bath_hint->HideHint();
    playEffect("tap button.mp3");
}

void phase2_bad_room_view::dragLitter() {
    if (!heldBathObject) return;
    BathThing& litter = bathObjects[*heldBathObject];
    carry(litter.sprite, kAboveFinger);
    litter.sprite->setZOrder(kCarriedZ);
    // Any of the three may be the hint that is due next, so all are cancelled; otherwise the hand
    // would appear during the drag. releaseLitter or binLitter starts the round again.
    unschedule(&Bedroom::bath_view_hand_indecation1);
    unschedule(&Bedroom::bath_view_hand_indecation2);
    unschedule(&Bedroom::bath_in_twool_work_done);
    if (meets(litter.sprite, binMouth)) binLitter(litter);
}

void phase2_bad_room_view::releaseLitter() {
    // A piece that reached the bin has already left heldBathObject empty, so it is not pulled back
    // out of its fall.
    if (!heldBathObject) return;
    const std::size_t index = *std::exchange(heldBathObject, {});
    bathObjects[index].sprite->setPosition(kLitter[index].position);
    bathObjects[index].sprite->setZOrder(kLyingZ);
    bath_hint->HideHint();
    scheduleOnce(&Bedroom::bath_view_hand_indecation1, 3);
}

void phase2_bad_room_view::binLitter(BathThing& litter) {
    heldBathObject.reset();
    litter.done = true;
    settingPanel->ShowSettingPanel();
    binFront->setZOrder(kBinFrontZ);
    binBack->run(rattle());
    binFront->run(rattle());
    litter.sprite->setZOrder(kLyingZ);
    // The fall takes 0.3 + 0.5 + 1 = 1.8 seconds, as the longest of the joint motions counts. The
    // bin leaves 4 seconds after the last piece, when that is over.
    litter.sprite->run(moveTo(0.3f, kOverTheBin), jump(0.5f, 100),
                       together(rotateTo(0.7f, 3600), scaleTo(0.7f, 0), moveTo(1, {789, 140})));

    stopAllEffects();
    tools_fist_sound3();
    playEffect("dust put in dustbin.mp3");
    scheduleOnce(&Bedroom::prtical_done_event1, 1);
    scheduleOnce(&Bedroom::bath_in_twool_work_done, 1);
    if (allDone(bathObjects)) scheduleOnce(&Bedroom::stop_the_effect_tools, 4);
}

// The hints go round from bottle to apple core to tube and back to the bottle.
void phase2_bad_room_view::bath_view_hand_indecation1() {
    hintLitter(kBottle, &Bedroom::bath_view_hand_indecation2);
}
void phase2_bad_room_view::bath_view_hand_indecation2() {
    hintLitter(kAppleCore, &Bedroom::bath_in_twool_work_done);
}
void phase2_bad_room_view::bath_in_twool_work_done() {
    hintLitter(kTube, &Bedroom::bath_view_hand_indecation1);
}

// Cancels a pending `next` before asking for it again. A piece already binned shows no hint but
// still takes up its 3.8 seconds, and the round ends when all three are gone.
void phase2_bad_room_view::hintLitter(std::size_t index, void (Bedroom::*next)()) {
    unschedule(next);
    bath_hint->HideHint();
    if (!bathObjects[index].done) bath_hint->OneWayHintAnimation(kLitter[index].hint);
    if (!allDone(bathObjects)) scheduleOnce(next, 3.8f);
}

void phase2_bad_room_view::stop_the_effect_tools() {
    moveBin(false);
    offerTowel();
}

}  // namespace sunquill::bedroom
