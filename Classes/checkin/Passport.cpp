// The passport goes into the scanner, and appears on the monitor.

#include "Classes/checkin/Desk.h"
#include "Classes/checkin/Phase_6.h"
#include "Classes/kit/Motions.h"

namespace sunquill::checkin {
namespace {

struct PassportLine {
    const char* text;
    Point position;
    float fontSize;
};

// A heading, then three labels, then their values, all in the monitor's own space. A value shares
// its label's y, such as 210 for the first pair, so move the two together.
constexpr std::array<PassportLine, 7> kPassportLines{{
    {"VARO DAVAD", {201, 325}, 25},
    {"NAME : ", {135, 210}, 15},
    {"BIRTHDAY : ", {151, 190}, 15},
    {"NATIONALITY : ", {162, 170}, 15},
    {"TAVIN", {190, 210}, 15},
    {"5.5.2008", {230, 190}, 15},
    {"BABIAN", {250, 170}, 15},
}};

void showPassportOn(Node* monitor, const Guest& guest) {
    addSprite(monitor, "phase_6_screen.png", {293, 206});
    addSprite(monitor, "phase_6_passport_scan.png", {196, 205});
    addSprite(monitor, guest.photo, {195, guest.photoY});
    addSprite(monitor, "phase_6_stamp.png", {200, 113});
    for (const PassportLine& line : kPassportLines) {
        addCaption(monitor, line.text, line.fontSize, line.position);
    }
}

}  // namespace

void Phase_6::offerPassport() {
    passportReady = true;
    passportClosed->run(scaleTo(0.5f, 1));
    playEffect("GIVE THE IDENTITY PROVE .mp3");
    showDrag({443, 453}, {178, 286});
}

void Phase_6::pickUpPassport() {
    // offerPassport opens this step and dragPassport closes it, so a touch counts only in between.
    if (!passportReady || !isTouched(passportClosed, touchPoint)) return;
    passportDrag = true;
    pointerHand->setVisible(false);
    passportClosed->setZOrder(kHeldZ);

    constexpr Point kBesideScanner{300, 250};
    // The arrow still runs the shuttle that pointed at the trolley. Unless stopped, it would pull
    // the arrow back there.
    arrowSprite->stopAllActions();
    arrowSprite->setPosition(kBesideScanner);
    arrowSprite->setRotation(90);
    arrowSprite->setVisible(true);
    arrowSprite->run(shuttle(0.5f, {240, 250}, kBesideScanner));
    playEffect("tap button.mp3");
}

void Phase_6::dragPassport() {
    carry(passportClosed, kAboveFinger);
    if (!meets(passportClosed, scannerClosed)) return;
    // The drag ends on contact, without a release. Clearing passportReady as well keeps the hidden
    // passport from being picked up again.
    letGoOfPassport();
    passportReady = false;
    passportClosed->setVisible(false);
    glance("Lookaround_Left");
    burstAt(kScanner);
    scheduleOnce(&Phase_6::PassportScanAnimation, 0.5f);
    playEffect("scan machine door open.mp3");
    playEffect("SELECT THE CORRECT OPTIONS .mp3");
}

void Phase_6::releasePassport() {
    letGoOfPassport();
    pointerHand->setVisible(true);
    passportClosed->run(moveTo(0.2f, kPassportHome));
}

void Phase_6::letGoOfPassport() {
    passportDrag = false;
    settingPanel->ShowSettingPanel();
    arrowSprite->setVisible(false);
}

void Phase_6::PassportScanAnimation() {
    playEffect("scanning.mp3");
    for (Node* const part : {scannerOpen, scanLight, passportOpen}) part->setVisible(true);
    scanLight->run(moveTo(1.5f, {200, 332}), moveTo(1.5f, kScanLightHome), hide());
    // The light needs 1.5 + 1.5 seconds, so the window and the wish follow half a second after it
    // goes out.
    scheduleOnce(&Phase_6::selection_window, 3.5f);
    scheduleOnce(&Phase_6::hintImage, 3.5f);
}

void Phase_6::selection_window() {
    playEffect("window pop up open.mp3");
    deskMonitor->setVisible(false);
    screensaver->setVisible(false);
    // What the window shows hangs from this layer, so it grows and shrinks as one, and touches
    // must be converted into its space.
    windowLayer = addNode(this, Layer::create(), {}, {.z = 5, .scale = 0});
    windowLayer->run(scaleTo(0.5f, kWindowScale, Ease::bounceInOut));

    addSprite(windowLayer, "phase_6_selection_shadow.png", {515, 168});
    showPassportOn(addSprite(windowLayer, "phase_6_selection_monitor.png", {515, 348}), guest());
    offerOptions(roomStep);
}

void Phase_6::closeWindow() {
    playEffect("window pop up close.mp3");
    // The first step goes to the scale the window already has, so it holds still for 0.5 seconds.
    // The shrinking then starts just as the desk monitor comes back.
    windowLayer->run(scaleTo(0.5f, kWindowScale, Ease::bounceInOut),
                     scaleTo(0.5f, 0, Ease::bounceInOut));
    deskMonitor->run(delay(0.5f), show());
    screensaver->run(delay(0.5f), show());
}

// It hops out of the scanner and into the guest's hand.
void Phase_6::returnPassport() {
    constexpr Point kGuestsHand{410, 470};
    passportOpen->run(delay(0.5f), hide());
    // The closed passport is still hidden where the drag left it, so it is moved to the scanner
    // before it is shown.
    passportClosed->setPosition({155, 260});
    passportClosed->run(delay(1), show(), jumpTo(1, kGuestsHand, 300), hide());
    // After 1 + 1 seconds the hopping passport hides and the one in the fist appears, so the two
    // look like one.
    passportHand->run(delay(2), show());
    burstAt(kGuestsHand, 2);
}

}  // namespace sunquill::checkin
