// The last step: a gift is put on the bed, and given one of eight looks.

#include "Classes/bedroom/phase2_bad_room_view.h"

namespace sunquill::bedroom {
namespace {

constexpr Point kGiftHome{165, 409};
constexpr Point kOnTheBed{479, 384};

constexpr Chooser::Layout kLayout{
    .itemPictures = "phase2_img_useing_gift0%d.png",
    .itemScale = 1,
    .gap = 20,
    .rowX = 590,
    .viewX = 110,
    .nextStart = {-1200, 120},
    .previousStart = {-1400, 118},
    .doneZ = 30,
    .lookPictures = "phase2_img_useing_gift0%d.png",
    .flyerTarget = {469, 384},
    .flyerZ = 25,
};

constexpr float kFirstPageX = -10;
constexpr float kSecondPageX = -550;

}  // namespace

void phase2_bad_room_view::addGift() {
    giftSprite = addSprite(this, "phase2_img_useing_gift01.png", {-600, 219}, {.z = 25});
    giftArrow = addArrow({496, 367}, 0, 5);
    gifts.build(this, kLayout, callbackTo(this, &Bedroom::change_gift_Action),
                callbackTo(this, &Bedroom::menu_Action_gift));
    // Stays off until menu_Action_gift has turned to the second page, because on the first there
    // is nothing to go back to.
    gifts.previousMenu->setTouchEnabled(false);
}

void phase2_bad_room_view::offerGift() {
    playLater(0.5f, "PLACE A BEAUTIFUL GIFT.mp3", 2);
    callRoomBoy();
    giftSprite->run(moveTo(0.4f, kGiftHome));
    scheduleOnce(&Bedroom::start_tools_hint_fist, 0.5f);
}

void phase2_bad_room_view::pickUpGift() {
    // dropGift clears giftPending, so a gift that lies on the bed can't be picked up again.
    if (!giftPending || !isTouched(giftSprite, touchPoint)) return;
    giftHeld = true;
    giftArrow->setVisible(true);
    playEffect("tap button.mp3");
}

void phase2_bad_room_view::dragGift() {
    if (!giftHeld) return;
    carry(giftSprite, kAboveFinger);
    scheduleOnce(&Bedroom::and_work_hand_hint, 0.1f);
    if (meets(giftSprite, bedHandPoint)) dropGift();
}

void phase2_bad_room_view::releaseGift() {
    // After a drop, dropGift has already cleared giftHeld when the finger lifts, so the exchange
    // yields false and the gift stays on the bed instead of jumping back to kGiftHome.
    if (!std::exchange(giftHeld, false)) return;
    giftArrow->setVisible(false);
    giftSprite->setPosition(kGiftHome);
    scheduleOnce(&Bedroom::start_tools_hint_fist, 1);
}

void phase2_bad_room_view::dropGift() {
    giftHeld = false;
    giftPending = false;
    unschedule(&Bedroom::start_tools_hint_fist);  // nothing is left to point at
    giftArrow->setVisible(false);
    settingPanel->ShowSettingPanel();
    glance("Lookaround_Left");
    playEffect("EYE LEFT.mp3");
    playEffect("tap button.mp3");
    // offerGift's move of 0.4 seconds may still be running if the gift was caught on its way in;
    // left alone, it would pull the gift off the bed again.
    giftSprite->stopAllActions();
    giftSprite->setPosition(kOnTheBed);
    giftSprite->run(jump(0.5f, 30));
    gift_chang_scroll();
    playEffect("gift sparkle.mp3");
}

void phase2_bad_room_view::change_gift_Action(MenuItem* item) {
    gifts.pick(item, touchPoint);
    scheduleOnce(&Bedroom::main_textuerchange_gift, 0.5f);
}

void phase2_bad_room_view::main_textuerchange_gift() {
    prtical_done_event({496, 375});
    // Praise is kept to even values of chosen(): 2 and 4 are praised, 3 is not.
    if (gifts.chosen() % 2 == 0) tools_fist_sound4();
    gifts.landOn(giftSprite);
}

void phase2_bad_room_view::menu_Action_gift(MenuItem* item) {
    playEffect("tap button.mp3");
    if (item->tag() == Chooser::kDoneTag) {
        gifts.slideOut(0.5f);
        scheduleOnce(&Bedroom::phase2_complet_particl, 2);
        return;
    }
    // Whatever is neither done nor next counts as the previous arrow. For next, toSecond is true:
    // turnTo gets -550, the next arrow stops taking touches and the previous one starts, so just
    // one of the two is live at a time.
    const bool toSecond = item->tag() == Chooser::kNextTag;
    gifts.turnTo(toSecond ? kSecondPageX : kFirstPageX, !toSecond, toSecond);
    gifts.nextMenu->setTouchEnabled(!toSecond);
    gifts.previousMenu->setTouchEnabled(toSecond);
}

void phase2_bad_room_view::phase2_complet_particl() {
    playEffect("GOOD JOB .mp3");
    pulseNextLevelItem();
    addBurst(this, kLevelBurst, {512, 368}, 50);
}

}  // namespace sunquill::bedroom
