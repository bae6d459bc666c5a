// The guest signs, and is handed the key card from the printer.

#include "Classes/checkin/Desk.h"
#include "Classes/checkin/Phase_6.h"
#include "Classes/kit/Effects.h"
#include "Classes/kit/SoundAction.h"

namespace sunquill::checkin {
namespace {

constexpr Point kPrinterTray{950, 205};

}  // namespace

void Phase_6::signature_selection() {
    playEffect("NEED TO SIGN HERE .mp3");
    // acceptSignature runs from the pad's callback, and signing points to the pad until then.
    signing = windowLayer->addChild(SignaturePad::create([this] { acceptSignature(); }));
}

void Phase_6::acceptSignature() {
    signing = nullptr;
    playEffect("THAT'S PERFECT .mp3");
    closeWindow();
    returnPassport();
    // By 2 seconds the window has shrunk away and the passport has landed in the guest's hand, so
    // the printer has the child's attention to itself.
    scheduleOnce(&Phase_6::PrinterAnimation, 2);
    cardReady = true;
}

void Phase_6::PrinterAnimation() {
    // A quick child may have pulled the card out of the printer and handed it over already.
    if (!cardReady) return;
    run(SoundAction::create("ticket machine.mp3", 1));
    playEffect("COLLECT THE PRINT OUT .mp3");
    Effects::ShakingJelly_Square(printerBottom, 0.5f, 0.1f);
    Effects::ShakingJelly_Square(printerTop, 0.5f, 0.1f);
    Effects::Visible_Effect(printerTop, 0.2f, 1);
    printLabel->setVisible(true);
    printLabel->run(blink(1.5f, 30));
    keyCard->run(delay(1.2f), moveTo(1.5f, kPrinterTray));
    burstAt(kPrinterTray, 1.6f);
    showDrag({942, 196}, {443, 453}, 2);
}

void Phase_6::pickUpCard() {
    // cardReady is true before the printer starts, so an early pull works. Once PrinterAnimation
    // has begun, the card's own actions block the touch for 1.2 + 1.5 = 2.7 seconds.
    if (!cardReady || keyCard->hasActions() || !isTouched(keyCard, touchPoint)) return;
    cardDrag = true;
    keyCard->setZOrder(kHeldZ);
    pointerHand->setVisible(false);
    playEffect("pass out.mp3");
}

void Phase_6::dragCard() {
    carry(keyCard, kAboveFinger);
    // passportHand lies in the skeleton's space, while the card moves in the scene, so the hand's
    // position is converted before the two are compared.
    const Point guestsHand = guestSkeleton->toWorld(passportHand->position());
    if (meets(keyCard, Rect::at(guestsHand, {10, 10}))) handOverCard(guestsHand);
}

void Phase_6::handOverCard(Point guestsHand) {
    settingPanel->ShowSettingPanel();
    cardDrag = false;
    // Cleared so that a PrinterAnimation still to come does nothing and the card cannot be picked
    // up again.
    cardReady = false;
    keyCard->setVisible(false);
    cardHand->setVisible(true);
    pointerHand->setVisible(false);
    burstAt(guestsHand);
    seeGuestOff();
}

void Phase_6::seeGuestOff() {
    playEffect("ENJOY YOUR STAY AT THE VAR'O DAVAD .mp3");
    guestSkeleton->run(delay(1), moveTo(2, {kExitX, kGuestFeet.y}));
    wheelLuggageAway();
    setTouchEnabled(false);
    guestBook().noteKeyCard();
    globals().phase_6complet = true;
    // The guest is off the screen after 1 + 2 seconds, just as Navigate reloads the scene. Once
    // all six have come there is no reload, and the scene stays.
    if (!guestBook().isFull()) scheduleOnce(&Phase_6::Navigate, 3);
}

void Phase_6::releaseCard() {
    cardDrag = false;
    pointerHand->setVisible(true);
    keyCard->run(moveTo(0.5f, kPrinterTray));
    settingPanel->ShowSettingPanel();
}

}  // namespace sunquill::checkin
