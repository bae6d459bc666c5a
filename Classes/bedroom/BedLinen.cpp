// The second step begins: fresh linen is dragged onto the untidy bed.

#include "Classes/bedroom/phase2_bad_room_view.h"

namespace sunquill::bedroom {
namespace {

// The dragged linen and both guides share this picture, so that the drop can stack three copies
// into one pile.
constexpr const char* kLinenPicture = "phase2_tool-on-hand.png";

struct Clutter {
    const char* picture;
    Point position;
};

constexpr std::array<Clutter, 4> kRoomPillows{{
    {"phase2_img_pillow-L.png", {375, 433}},
    {"phase2_img_pillow-R.png", {648, 438}},
    {"phase2_img_yellow.png", {287, 284}},
    {"phase2_img_blue.png", {670, 294}},
}};

// The linen lands as a pile of three, each fold with its own hop.
struct Fold {
    Point position;
    float scale, hopHeight, hopSeconds;
};

// Its position is also the point showBedMade passes to prtical_done_event, so moving the fold
// moves that effect as well.
constexpr Fold kBottomFold{{510, 351}, 1, 30, 0.5f};
constexpr std::array<Fold, 2> kUpperFolds{{
    {{514, 372}, 0.8f, 40, 0.4f},
    {{512, 391}, 0.7f, 50, 0.3f},
}};

// Motions are stopped first: the half-second slide to kToolHome may still be running and would
// pull the linen off its fold.
void land(Sprite* linen, const Fold& fold) {
    linen->stopAllActions();
    showAt(linen, fold.position, fold.scale);
    linen->run(jump(fold.hopSeconds, fold.hopHeight));
}

}  // namespace

void phase2_bad_room_view::addBed() {
    constexpr Point kBed{508, 410};
    addSprite(this, "phase2_img_bed.png", kBed);
    addSprite(this, "phase2_img_sheet.png", kBed);
    // Rows fill roomPillows in order, so the two arrays must keep the same length.
    for (std::size_t index = 0; const Clutter& pillow : kRoomPillows) {
        roomPillows[index++] = addSprite(this, pillow.picture, pillow.position);
    }
    // Hidden until showBedMade. The chooser later swaps its picture through landOn, so this one
    // sprite serves for each cover.
    bedCover = addSprite(this, "phase2_img_bed-01.png", {509, 407}, {.visible = false});
}

void phase2_bad_room_view::addBedHandTool() {
    bedHandTool = addSprite(this, kLinenPicture, {-5510, 351});
    for (Sprite*& guide : bedHandGuides) guide = addSprite(this, kLinenPicture, kParked);
    bedHandPoint = addHitBox(this, {507, 355}, 0.5f);
    bedArrow = addArrow({515, 393});
}

// The linen is home after half a second, and the hint waits until two seconds, when there is
// something to drag.
void phase2_bad_room_view::work_seconde_tools() {
    callRoomBoy();
    bedHandTool->run(moveTo(0.5f, kToolHome));
    toolHintHand->run(delay(0.5f), place({180, 464}));  // and stays there for the later tools
    scheduleOnce(&Bedroom::start_tools_hint_fist, 2);
}

// bedHandPlaced stays set after the drop, so a later touch on the pile cannot lift the linen
// again.
void phase2_bad_room_view::pickUpBedHandTool() {
    if (bedHandPlaced || !isTouched(bedHandTool, touchPoint)) return;
    bedHandHeld = true;
    bedArrow->setVisible(true);
    playEffect("tap button.mp3");
}

// The drop is tested on every move, so the linen lands as soon as it meets bedHandPoint, without
// waiting for the finger to lift.
void phase2_bad_room_view::dragBedHandTool() {
    if (!bedHandHeld) return;
    and_work_hand_hint();
    carry(bedHandTool, kAboveFinger);
    if (meets(bedHandTool, bedHandPoint)) dropBedHandTool();
}

// Tests the flag and clears it in one go. After a drop it is already off, so lifting the finger
// does not send the bottom fold back to kToolHome.
void phase2_bad_room_view::releaseBedHandTool() {
    if (!std::exchange(bedHandHeld, false)) return;
    start_tools_hint_fist();
    bedArrow->setVisible(false);
    bedHandTool->setPosition(kToolHome);
}

void phase2_bad_room_view::dropBedHandTool() {
    bedHandHeld = false;
    bedHandPlaced = true;
    unschedule(&Bedroom::start_tools_hint_fist);
    bedArrow->setVisible(false);
    land(bedHandTool, kBottomFold);
    for (std::size_t index = 0; const Fold& fold : kUpperFolds) land(bedHandGuides[index++], fold);
    playEffect("put on bed.mp3");
    settingPanel->ShowSettingPanel();
    openBedPopup();
}

// Called by finishSheet while the popup is still shrinking, so the loose linen and pillows give
// way to the cover behind it.
void phase2_bad_room_view::showBedMade() {
    park(bedHandTool);
    std::ranges::for_each(bedHandGuides, park);
    std::ranges::for_each(roomPillows, park);
    bedCover->setVisible(true);
    prtical_done_event(kBottomFold.position);
}

}  // namespace sunquill::bedroom
