// The fourth step: the wiper rubs four stains off the walls.

#include "Classes/bedroom/phase2_bad_room_view.h"
#include "Classes/kit/Motions.h"

namespace sunquill::bedroom {
namespace {

constexpr Point kPad{40, 90};  // from the finger
// Shared by all four stains. The count starts at 1 and goes up before the lookup, so these steps
// fall on rubs 9, 19 and 34 of a stain; the rubs between change nothing.
constexpr std::array<Stain::Fade, 3> kFades{{{10, 200}, {20, 150}, {35, 0}}};

struct StainFacts {
    const char* picture;
    Point position, burst;
    const char* look;
    Point arrow;
    float arrowAngle;  // one that points sideways slides, the others bob
    float arrowSlide;
};

// clang-format off
constexpr std::array<StainFacts, 4> kStains{{
    // picture                position    burst       look                       arrow       angle slide
    {"phase2_img_dust01.png", {212, 694}, {191, 718}, "Lookaround_Up",           {266, 712}, 90,   30},
    {"phase2_img_dust03.png", {853, 664}, {860, 685}, "Lookaround_Right",        {812, 693}, -90,  -14},
    {"phase2_img_dust04.png", {510, 589}, {515, 595}, "Lookaround_Left",         {513, 651}, 0,    0},
    {"phase2_img_dust02.png", {959, 282}, {928, 271}, "Lookaround_Left_EB_LIPS", {947, 335}, 0,    0},
}};
// clang-format on
constexpr std::size_t kDirtiestStain = 1;  // it soils the wiper

}  // namespace

void phase2_bad_room_view::addWiping() {
    for (std::size_t index = 0; const StainFacts& stain : kStains) {
        Sprite* const arrow = addArrow(stain.arrow, stain.arrowAngle);
        // addArrow has set the arrow bobbing, so that motion is stopped before the sideways one
        // starts. The first stain's arrow slides between x 266 and 296, the second's between 812
        // and 798; the other two have 0 and keep bobbing.
        if (stain.arrowSlide != 0) {
            arrow->stopAllActions();
            arrow->run(shuttle(0.5f, stain.arrow, stain.arrow + Point{stain.arrowSlide, 0}));
        }
        // Filled in the order of kStains, as wipeSpot uses one index for both.
        wallSpots[index++] = {addSprite(this, stain.picture, stain.position), arrow};
    }
    wiperSprite = addSprite(this, "phase2_tool-hand_tool4.png", {-1959, 282}, {.z = 40});
    wiperPoint = addHitBox(this, kParked, 0.5f);
}

void phase2_bad_room_view::forth_tools_start() {
    callRoomBoy();
    wiperSprite->run(moveTo(0.5f, kToolHome));
    scheduleOnce(&Bedroom::start_tools_hint_fist, 2);
}

void phase2_bad_room_view::pickUpWiper() {
    if (allDone(wallSpots) || !isTouched(wiperSprite, touchPoint)) return;
    wiperHeld = true;
    hint_tools4_work();
    scheduleOnce(&Bedroom::and_work_hand_hint, 0.2f);
    playEffect("tap button.mp3");
}

void phase2_bad_room_view::dragWiper() {
    if (!wiperHeld) return;
    and_work_hand_hint();
    carry(wiperSprite, kAboveFinger);
    // Stains are tested against this box and not against the wiper's own picture, so it has to be
    // moved before the loop.
    wiperPoint->setPosition(touchPoint + kPad);
    for (std::size_t index = 0; index < wallSpots.size(); ++index) {
        if (meets(wiperPoint, wallSpots[index].sprite)) wipeSpot(index);
    }
}

void phase2_bad_room_view::releaseWiper() {
    if (!wiperHeld) return;
    putWiperBack();
    scheduleOnce(&Bedroom::start_tools_hint_fist, 0.2f);
}

void phase2_bad_room_view::wipeSpot(std::size_t index) {
    glance(kStains[index].look);
    hint_tools4_work_false();
    playRubSound("duster cleaner.mp3");
    if (!wallSpots[index].rub(kFades)) return;
    // The sprite is already at opacity 0; without a size it covers no part of the wall either.
    wallSpots[index].sprite->setScale(0);
    prtical_done_event(kStains[index].burst);
    tools_fist_sound3();
    if (index == kDirtiestStain) wiperSprite->setPicture("phase2_tool-after-used.png");
    // The first three stains to be cleaned end here. The last one also takes the wiper out of the
    // hand at once, without waiting for the finger to lift.
    if (!allDone(wallSpots)) return;

    putWiperBack();
    scheduleOnce(&Bedroom::go_to_the_bath_view, 2);
}

void phase2_bad_room_view::putWiperBack() {
    wiperHeld = false;
    settingPanel->ShowSettingPanel();
    hint_tools4_work_false();
    wiperSprite->setPosition(kToolHome);
}

void phase2_bad_room_view::go_to_the_bath_view() {
    // If the hand is still shown, it would go on pointing at a place the wiper has left.
    and_work_hand_hint();
    dismissRoomBoy();
    park(wiperSprite);
    offerBasin();
}

}  // namespace sunquill::bedroom
