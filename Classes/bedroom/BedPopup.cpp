// The bed from above: both pillows go to its head, then the sheet is pulled down.

#include "Classes/bedroom/phase2_bad_room_view.h"
#include "Classes/kit/Pointers.h"

namespace sunquill::bedroom {
namespace {

// One row per pillow. The same index is used for kPillows, for the pillows array and for
// heldPillow, so their order must agree.
struct PillowFacts {
    const char* picture;
    Point start;
    float startAngle;
    Point target;
    float targetAngle;  // of the hit box
    Point bounce, rest;
    float restAngle;
    // The count the sheet starts from. placePillow overwrites it each time, so only the pillow
    // placed last matters: after the first pillow it is 2 and six rubs reach kLastRub, after the
    // second it is 4 and four rubs do.
    int sheetRubsGiven;  // if it is the last to be placed
    struct {
        Point from, to;
        float turn;
        bool flipped;
    } hint;
};

// clang-format off
constexpr std::array<PillowFacts, 2> kPillows{{
    // picture              start       angle target      angle bounce      rest        angle rubs hint
    {"phase2_pillow01.png", {363, 487}, -20,  {404, 634}, 0,    {372, 666}, {372, 596}, 0,    2,   {{306, 563}, {485, 651}, 90, false}},
    {"phase2_pillow02.png", {647, 489}, 0,    {623, 641}, -20,  {617, 630}, {617, 588}, -15,  4,   {{590, 550}, {500, 580}, -90, true}},
}};
// clang-format on

constexpr float kHitBoxScale = 0.2f;
constexpr HintRoute kSheetHint{{488, 506}, {488, 306}, 1, 2};
// Must lie above both sheetRubsGiven values, 2 and 4, or the count would start past it and the
// sound would never play.
constexpr int kRubOfTheGlance = 5;
constexpr int kLastRub = 8;

}  // namespace

// The layer starts at scale 0, and all its children with it, until openBedPopup lets it grow. The
// hint hands are children of the scene instead, at z 50 above the layer's 20, so they do not scale
// with the popup.
void phase2_bad_room_view::addBedPopup() {
    bedPopupLayer = addNode(this, Layer::create(), {}, {.z = 20, .scale = 0});
    addSprite(bedPopupLayer, "bad_room_popup.png", {495, 421});
    sheetFrame = addSprite(bedPopupLayer, "phase2_popup01.png", {495, 416});
    sheetArea = addHitBox(bedPopupLayer, {501, 410}, kHitBoxScale);
    // Stretches the box upwards and downwards only, so that a finger counts along the length of
    // the sheet but not far to its sides.
    sheetArea->setScaleY(3);
    // pullSheet moves this box to the finger, because meets compares two sprites and the finger
    // has none.
    sheetGrip = addHitBox(bedPopupLayer, kParked, kHitBoxScale, -20);

    for (std::size_t index = 0; const PillowFacts& facts : kPillows) {
        Pillow& pillow = pillows[index++];
        pillow.sprite =
            addSprite(bedPopupLayer, facts.picture, facts.start, {.rotation = facts.startAngle});
        pillow.target = addHitBox(bedPopupLayer, facts.target, kHitBoxScale, facts.targetAngle);
        pillow.hintHand = addSprite(this, kSmallHandPicture, facts.hint.from,
                                    {.z = 50, .scale = 0, .anchor = Point{0, 1}});
        pillow.hintHand->setFlippedX(facts.hint.flipped);
    }
}

// Its pillows answer once it has opened: until then they are not where they are drawn.
void phase2_bad_room_view::openBedPopup() {
    // The pillows answer after 1.5 + 1 = 2.5 seconds, and the first hint follows at 3, when they
    // can already be taken.
    bedPopupLayer->run(delay(1.5f), scaleTo(1, 1), call([this] { bedStepOpen = true; }));
    scheduleOnce(&Bedroom::bad_view_hint, 3);
}

// Only one pillow is held at a time. Where both lie under the finger, the lower index wins, and a
// placed one is passed over.
void phase2_bad_room_view::pickUpPillow() {
    if (!bedStepOpen || heldPillow) return;
    for (std::size_t index = 0; index < pillows.size(); ++index) {
        if (pillows[index].done || !isTouched(pillows[index].sprite, touchPoint)) continue;
        heldPillow = index;
        playEffect("tap button.mp3");
        return;
    }
}

void phase2_bad_room_view::dragPillow() {
    if (!heldPillow) return;
    const Pillow& pillow = pillows[*heldPillow];
    pillow.sprite->setZOrder(25);
    carry(pillow.sprite, kAboveFinger);
    hidePillowHints();
    // heldPillow is emptied before the pillow is placed, so further moves of the same finger, and
    // its release, leave the placed pillow alone.
    if (meets(pillow.sprite, pillow.target)) placePillow(*std::exchange(heldPillow, {}));
}

// A pillow let go short of its target returns to its start, and the hints resume after three
// seconds.
void phase2_bad_room_view::releasePillow() {
    if (!heldPillow) return;
    const std::size_t index = *std::exchange(heldPillow, {});
    pillows[index].sprite->setPosition(kPillows[index].start);
    pillows[index].sprite->setZOrder(20);
    scheduleOnce(&Bedroom::bad_view_hint, 3);
}

void phase2_bad_room_view::placePillow(std::size_t index) {
    const PillowFacts& facts = kPillows[index];
    Sprite* const pillow = pillows[index].sprite;
    pillows[index].done = true;
    sheetRubCount = facts.sheetRubsGiven;
    pillow->setRotation(0);
    // Two stages: it tilts on its way to the bounce point, then settles. The first pillow rises to
    // y 666 and drops to 596, its rest.
    pillow->run(together(moveTo(0.4f, facts.bounce), rotateTo(0.4f, -30)),
                together(moveTo(0.3f, facts.rest), rotateTo(0.2f, facts.restAngle)));
    pillow_partical(facts.rest);
    playEffect("pillow put.mp3");
    scheduleOnce(&Bedroom::bad_view_hint1, 4);
}

void phase2_bad_room_view::pillow_partical(Point point) {
    settingPanel->ShowSettingPanel();
    addBurst(this, "cover_feathers_pillow_blue.plist", point, 50);
}

// The two hints call each other every two seconds, so the hand shows the pillows in turn. The loop
// runs on until bad_view_hint2 finds both placed.
void phase2_bad_room_view::bad_view_hint() {
    hintPillow(0);
    scheduleOnce(&Bedroom::bad_view_hint1, 2);
}

void phase2_bad_room_view::bad_view_hint1() {
    hintPillow(1);
    scheduleOnce(&Bedroom::bad_view_hint, 2);
}

// Ends the loop of the two pillow hints and starts the one for the sheet. Both timers must go, as
// either one would restart the loop.
void phase2_bad_room_view::bad_view_hint2() {
    if (!allDone(pillows)) return;
    unschedule(&Bedroom::bad_view_hint);
    unschedule(&Bedroom::bad_view_hint1);
    bath_hint->OneWayHintAnimation(kSheetHint);
}

void phase2_bad_room_view::hintPillow(std::size_t index) {
    // Goes through a timer rather than a direct call: the caller schedules the other hint just
    // after this method returns, and bad_view_hint2 has to run later than that to cancel it.
    scheduleOnce(&Bedroom::bad_view_hint2, 0);
    // A placed pillow gets no hand, but the caller still schedules the other hint, so the
    // remaining pillow keeps its turn.
    if (pillows[index].done) return;
    const auto& hint = kPillows[index].hint;
    Sprite* const hand = pillows[index].hintHand;
    hidePillowHints();
    bath_hint->setZOrder(30);
    showAt(hand, hint.from);
    // The last showing left the hand turned by 90 degrees one way or the other, so it starts again
    // from 0.
    hand->setRotation(0);
    hand->run(together(rotateTo(1, hint.turn), moveTo(1, hint.to)));
}

void phase2_bad_room_view::hidePillowHints() {
    for (const Pillow& pillow : pillows) vanish(pillow.hintHand);
}

// The sheet needs no taking: every move over its middle counts.
void phase2_bad_room_view::pullSheet() {
    if (!bedStepOpen || !allDone(pillows)) return;
    sheetGrip->setPosition(touchPoint);
    if (!meets(sheetGrip, sheetArea)) return;
    bath_hint->HideHint();
    glance("Lookaround_Left");
    settingPanel->HideSettingPanel();
    if (++sheetRubCount == kRubOfTheGlance) playEffect("EYE LEFT.mp3");
    if (sheetRubCount == kLastRub) finishSheet();
}

// Runs once, on the rub that reaches kLastRub. Clearing bedStepOpen makes pullSheet and
// pickUpPillow return at once, and touches stay off until bad_chang_scroll turns them on again.
void phase2_bad_room_view::finishSheet() {
    bedStepOpen = false;
    // Has to come before the scheduleOnce at the end, which it would otherwise cancel, and the
    // cover chooser would not slide in.
    unscheduleAll();  // the hints, and with them the room boy's idle looks
    setTouchEnabled(false);
    settingPanel->ShowSettingPanel();
    playEffect("bed sheet drag.mp3");
    sheetFrame->setPicture("phase2_popup03.png");
    bedPopupLayer->run(scaleTo(1, 0));
    showBedMade();
    playEffect("WOW THE BED LOOKS NICE NOW .mp3");
    scheduleOnce(&Bedroom::bad_chang_scroll, 2.2f);
}

}  // namespace sunquill::bedroom
