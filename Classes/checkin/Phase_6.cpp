/*
 * Sets up the check-in scene and looks after what its steps share: the hint pointers, the end of
 * the level and the change of guest. The steps form a chain that starts with next_sound: the third
 * bag on the trolley offers the passport, the scan opens the window of choices, the last choice
 * asks for a signature, and the signature releases the key card. Handing over the card sets a
 * global flag, which a one-second timer here picks up. The scene then reloads for a new guest,
 * unless all six have come.
 */
#include "Classes/checkin/Phase_6.h"

#include <utility>

#include "Classes/checkin/Desk.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/Pointers.h"

namespace sunquill::checkin {

void Phase_6::init() {
    open({.name = "Phase_6", .backKeyWait = kArrivalSeconds});
    addSettingPanel();

    addLobby();
    addFloorBags();
    // Must come before addHandBags and addDesk, which pin sprites to the guest's skeleton. In the
    // same way addFloorBags must come before addHandBags and addBagHands, which read the facts it
    // stores.
    character_randomly();
    addHandBags();
    addDesk();
    addTrolley();
    addPointers();
    addBagHands();

    scheduleOnce(&Phase_6::start_Sound, 0.5f);
    scheduleOnce(&Phase_6::next_sound, kArrivalSeconds);
    schedule(&Phase_6::phase_6_complet, 1);
    scheduleUpdate();
}

void Phase_6::addLobby() {
    addSprite(this, "phase_6_background_02.png", kWindowCentre);
    addSprite(this, "phase_6_background_01.png", kWindowCentre);
    addSprite(this, "phase_6_door_bg.png", kWindowCentre);
    addSprite(this, "phase_6_door_left.png", {150, 687}, {.anchor = Point{0, 0.5f}});
    addSprite(this, "phase_6_door_right.png", {447, 706}, {.anchor = Point{1, 0.5f}});
}

void Phase_6::addDesk() {
    constexpr Point kMonitor{520, 285};
    addSprite(this, "Phase_6_shadow.png", {520, 170}, {.z = 2});
    deskMonitor = addSprite(this, "Phase_6_monitor.png", kMonitor, {.z = 2});
    const auto slides = numbered("Phase_6_monitor_screensaver0%d.png", 1, 4);
    screensaver = addSprite(this, slides.front(), kMonitor, {.z = 2});
    screensaver->run(forever(animate(slides, 2.5f)));

    constexpr Placement kOnDesk{.z = 3};
    constexpr Placement kForLater{.z = 3, .visible = false};
    scannerClosed = addSprite(this, "phase_6_scener_close.png", kScanner, kOnDesk);
    scannerOpen = addSprite(this, "phase_6_scener_open.png", kScanner, kForLater);
    scanLight = addSprite(this, "phase_6_sceningLight.png", kScanLightHome, kForLater);

    constexpr Point kPrinter{880, 270};
    printerBottom = addSprite(this, "phase_6_card_printer_down.png", kPrinter, kOnDesk);
    // Added between the two halves of the printer at the same z, so that it sits inside until it
    // slides out.
    keyCard = addSprite(this, "phase_6_card01.png", {900, 270}, kOnDesk);
    printerTop = addSprite(this, "phase_6_card_printer_up01.png", kPrinter, kOnDesk);
    printLabel =
        addCaption(printerTop, "PRINT", 30, {145, 155}, {.rotation = -10, .visible = false});

    passportClosed =
        addSprite(this, "phase_6_passport_close.png", kPassportHome, {.z = 3, .scale = 0});
    passportOpen = addSprite(this, "phase_6_passport_open.png", {162, 291}, kForLater);

    constexpr Point kInFist{-12, -60};
    // Both are made now and shown later, the passport by returnPassport and the card by
    // handOverCard.
    cardHand = addToHand("phase_6_card_hand.png", "L_Hand3", kInFist, 3);
    passportHand = addToHand("phase_6_passport_hand.png", "L_Hand3", kInFist, 3);
    cardHand->setVisible(false);
    passportHand->setVisible(false);
}

void Phase_6::addTrolley() {
    constexpr Point kOutside{kExitX, kTrolley.y};
    trolleyBack = addSprite(this, "phase_6_trolly_back.png", kOutside);
    trolleyFront = addSprite(this, "phase_6_trolly_up.png", kOutside, {.z = 5});
    for (Node* const half : {trolleyBack, trolleyFront}) {
        half->run(moveTo(0.5f, kTrolley, Ease::bounceOut));
    }
}

void Phase_6::addPointers() {
    constexpr Point kBeforeTrolley{710, 580};
    arrowSprite = addSprite(this, kArrowPicture, kBeforeTrolley,
                            {.z = 10, .rotation = -80, .visible = false});
    // The shuttle already runs while the arrow is hidden; pickUpBag just makes it visible.
    arrowSprite->run(shuttle(0.5f, {750, 580}, kBeforeTrolley));
    addBurstLayer(10);
    pointerHand = addSprite(this, "General_Indication Hand.png", {334, 590},
                            {.z = 10, .scale = 0.5f, .visible = false});
}

void Phase_6::start_Sound() { playEffect("TIME TO DO THE CHECKING.mp3"); }

void Phase_6::showDrag(Point from, Point to, float wait) {
    // The call for the key card would otherwise leave the passport's loop running against the new
    // one.
    pointerHand->stopAllActions();
    pointerHand->setVisible(true);
    pointerHand->setPosition(from);
    // With a wait of 2, one round takes 2 + 0.3 + 1.5 + 0.8 + 0.5 = 5.1 seconds. The hand has
    // faded out by the end, so it jumps back to the start unseen.
    pointerHand->run(forever(delay(wait), place(from), fadeTo(0.3f, kOpaque), moveTo(1.5f, to),
                             fadeTo(0.8f, 0), delay(0.5f)));
}

void Phase_6::phase_6_complet() {
    // Reading the flag also clears it, so the next visit does not celebrate for this guest.
    if (!std::exchange(globals().phase_6complet, false)) return;
    pulseNextLevelItem();
    phase_complet();
    unschedule(&Phase_6::phase_6_complet);
}

void Phase_6::phase_complet() { addLevelBurst(this, {512, 368}, 50); }

void Phase_6::update(float /*seconds*/) {
    // drawGuest fills the book when the sixth guest arrives, so if a card was given earlier in the
    // round this holds from the first frame. Unscheduling update keeps the burst to one.
    if (!guestBook().isRoundDone()) return;
    unscheduleUpdate();
    burstLayer->ResetParticle(true, kWindowCentre, 2);
}

// The new scene's init draws the next guest from the same GuestBook.
void Phase_6::Navigate() { reload(&scene); }

}  // namespace sunquill::checkin
