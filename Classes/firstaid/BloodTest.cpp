// The blood test: the syringe goes to the arm and then to the tube, the machine is switched on,
// and a popup tells the good news.

#include "Classes/firstaid/Phase8.h"
#include "Classes/kit/Pointers.h"
#include "Classes/shell/GameLanguage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"

namespace sunquill::firstaid {
namespace {

constexpr const char* kSpot = "phase3_syringe_injury.png";
constexpr const char* kEmptySyringe = "phase3_syringe01.png";
constexpr const char* kFullSyringe = "phase3_syringe04.png";
constexpr const char* kFullTube = "phase3_tube_stand_ani01.png";
constexpr const char* kSuckSound = "injection suck blood.mp3";
constexpr const char* kSwitchSound = "switch on off.mp3";
constexpr float kFrameSeconds = 0.2f;
constexpr Point kTubeMouth{286, 362};

struct PopupLine {
    const char* key;
    Point position;
};
constexpr std::array<PopupLine, 2> kPopupLines{
    {{"GREATE JOB", {500, 650}}, {"You ARE IN GOOD SHAPE", {500, 590}}}};

// Runs from kEmptySyringe to kFullSyringe. fillSyringe plays it forwards, and syringe_animation
// plays it backwards to empty the syringe.
std::vector<std::string> fillingPictures() { return numbered("phase3_syringe0%d.png", 1, 4); }

}  // namespace

void Phase8::addMachine() {
    addSprite(this, "phase3_testtube_body.png", {270, 293});
    machineButton = addHidden("phase3_testtube_on_button.png", {270, 292}, 0);
    tubeStand = addSprite(this, "phase3_tube_stand_part02.png", {256, 346});
    tubeCap = addSprite(this, "phase3_tube_cap.png", kTubeMouth);
    tubeCapLoose = addHidden("phase3_tube_cap.png", kTubeMouth, 0);
}

void Phase8::addBloodPopup() {
    // The popup exists from the start at scale 0. blood_proess_complet grows it to 1 and
    // blood_proess_complet1 shrinks it again.
    bloodPopup =
        addNode(this, Layer::create(), {}, {.z = 51, .scale = 0, .anchor = Point{0.5f, 0}});
    addSprite(bloodPopup, "blood_popup_panel.png", {505, 414});
    popupChild = addChildFigure(bloodPopup, {508, 150});
    for (const auto& [key, position] : kPopupLines) {
        Label* const label = Label::create(ZylMultiLanguageString(key), "cars", 30);
        addNode(bloodPopup, label, position)->setColor({0, 0, 255});
    }
}

void Phase8::addSyringeMark() {
    syringeMark = addMark(kSpot, "R_Hand2", {-170, -10}, Follows::scaleAndTurn);
}

// A second sprite stands in for the tool while it is used. It is the one that fills, travels to
// the tray and empties at the tube.
void Phase8::addSyringeProps() { syringeInUse = addHidden(kEmptySyringe, firstTool.slot); }

void Phase8::addSyringeTarget() { syringeTarget = addHidden(kSpot, {555, 410}); }

void Phase8::addSyringeHints() {
    syringeArrow = addJumpingArrow({550, 430});
    // Stays at scale 0 until showWayToTube starts its loop, which needs a filled syringe.
    syringeHand =
        addSprite(this, kSmallHandPicture, kParked, {.z = kHeldZ, .scale = 0, .rotation = -90});
    machineHand = addSprite(this, kSmallHandPicture, {306, 316},
                            {.z = kToolZ, .scale = 0.4f, .visible = false});
    // The jumping runs from the start, unseen. blood_proedd_complet only has to make the hand
    // visible.
    machineHand->run(forever(jump(1, 10)));
}

// Moves two sprites together: the tool's own is hidden but is the one tested against the target,
// while syringeInUse is what the player sees. Both must get the same position, or the needle would
// hit where it does not appear to be.
void Phase8::dragSyringe() {
    firstTool.sprite->setVisible(false);
    firstTool.sprite->setPosition(touchPoint + kAboveFinger);
    syringeInUse->setVisible(true);
    syringeInUse->setPosition(touchPoint + kAboveFinger);
    if (!meets(firstTool.sprite, syringeTarget)) return;

    reachInjury(firstTool, syringeArrow);
    // The tools are free again before this round is over, and this one has no more to do.
    firstTool.selectable = false;
    // Touches stay off for the second until syringe_animation turns them on again.
    setTouchEnabled(false);
    playEffect(kSuckSound);
    syringeMark->CanUpdateScaling(false);  // or the bone would keep it from shrinking
    syringeMark->run(delay(2), scaleTo(0.2f, 0));
    syringeInUse->setPosition(isBoy() ? Point{617, 345} : Point{620, 348});
    scheduleOnce(&Phase8::syringe_animation, 1);
}

void Phase8::releaseSyringe() {
    syringeArrow->setVisible(false);
    syringeInUse->setVisible(false);
}

// Serves both ends of the syringe's trip and tells them apart by syringeStage. Called from
// dragSyringe the stage is empty, so the syringe fills. dragFilledSyringe sets it to spent before
// scheduling this, so the second call empties it.
void Phase8::syringe_animation() {
    setTouchEnabled(true);
    if (syringeStage == SyringeStage::empty) {
        fillSyringe();
        return;
    }
    playEffect("HOPE YOU WILL BE OK NOW .mp3");
    tubeCapLoose->setVisible(false);
    const std::vector<std::string> filling = fillingPictures();
    // Four pictures at 0.2 seconds take 0.8, so the syringe is empty before blood_proedd_complet
    // hides it at 1 second.
    syringeInUse->run(animate({filling.rbegin(), filling.rend()}, kFrameSeconds));
    scheduleOnce(&Phase8::blood_proedd_complet, 1);
}

void Phase8::fillSyringe() {
    playEffect("TIME TO DO THE BLOOD TEST .mp3");
    // Set before the filling is seen, so the syringe can be picked up at once, even while its
    // pictures are still changing.
    syringeStage = SyringeStage::filled;
    syringeInUse->run(animate(fillingPictures(), kFrameSeconds));
    // A separate run goes on beside the filling. The 1 second wait lets the 0.8 seconds of
    // pictures finish before the syringe leaves the arm.
    syringeInUse->run(delay(1), moveTo(0.5f, kTrayPlace));
    thornTray->setPosition(kTrayPlace);

    // The fixed cap is only hidden, not moved, because dragFilledSyringe still uses it as the
    // target at the tube's mouth. The loose copy is the one seen coming off.
    tubeCap->setVisible(false);
    tubeCapLoose->setVisible(true);
    tubeCapLoose->run(together(moveTo(1, {201, 252}), jump(0.5f, 60)));
    showWayToTube();
}

// Loops a hand from the tray to the tube. It appears at half size, travels, tilts by 30 degrees
// while it hops, and vanishes. The last step turns it back by 30, since otherwise each loop would
// start 30 degrees further round.
void Phase8::showWayToTube() {
    syringeHand->run(
        forever(delay(1.5f), place({887, 172}), scaleTo(0, 0.5f), moveTo(1.5f, {346, 332}),
                together(moveTo(0.5f, {265, 394}), rotateBy(0.2f, 30), jump(1.5f, 10, 3)),
                scaleTo(0, 0), rotateBy(0, -30)));
}

void Phase8::pickUpFilledSyringe() {
    if (syringeStage != SyringeStage::filled || !isTouched(syringeInUse, touchPoint)) return;
    playEffect("tap button.mp3");
    syringeFilledHeld = true;
    // Taken straight from the arm, it must not fly off to the tray.
    syringeInUse->stopAllActions();
    // stopAllActions may have cut the filling off halfway, so the full picture is set outright.
    syringeInUse->setPicture(kFullSyringe);
}

void Phase8::dragFilledSyringe() {
    if (!syringeFilledHeld) return;
    syringeHand->setVisible(false);
    carry(syringeInUse, {0, 60});
    // Until the syringe meets the hidden cap, each move ends here and only carries it along.
    if (!meets(syringeInUse, tubeCap)) return;

    settingPanel->ShowSettingPanel();
    // Cleared on arrival, so that a later lift of the finger finds nothing held and
    // releaseFilledSyringe does not send the syringe back to the tray.
    syringeFilledHeld = false;
    // The spent stage makes syringe_animation empty the syringe and keeps pickUpFilledSyringe from
    // taking it again.
    syringeStage = SyringeStage::spent;
    setTouchEnabled(false);
    playLater(1, kSuckSound, 1);
    glance("Lookaround_Down_Left_Sad");
    syringeHand->stopAllActions();
    syringeInUse->run(moveTo(0.5f, {350, 306}));
    scheduleOnce(&Phase8::syringe_animation, 1);
}

// No tool can be taken until the syringe has reached the tube.
void Phase8::releaseFilledSyringe() {
    // Tests and clears the flag in one step, so a touch that ends without the syringe in hand
    // changes nothing.
    if (!std::exchange(syringeFilledHeld, false)) return;
    offerOtherThan(firstTool);
    syringeHand->setVisible(true);
    syringeInUse->setPosition({872, 200});
}

// Ends the syringe's part: the tool goes back to the panel, faded, the tray leaves, and the
// machine waits for its button. Until machineArmed is set here, touching the button does nothing.
void Phase8::blood_proedd_complet() {
    putBack(firstTool);
    firstTool.sprite->setOpacity(kUsedOpacity);
    tubeStand->setPicture(kFullTube);
    syringeInUse->setVisible(false);
    thornTray->setPosition(kParked);
    machineHand->setVisible(true);
    machineArmed = true;
}

void Phase8::pressMachineButton() {
    if (!machineArmed || !isTouched(machineButton, touchPoint)) return;
    playEffect(kSwitchSound);
    // Disarmed at once, so a second tap cannot start the machine again while it runs.
    machineArmed = false;
    machineHand->setVisible(false);
    machineButton->setVisible(true);
    glance("Lookaround_Down_Left_Sad");
    blood_proess();
}

void Phase8::blood_proess() {
    playEffect("blood check machine.mp3");
    // Four rounds of two pictures take 1.6 seconds and the closing picture 0.2 more. The tube is
    // therefore back to its full look at 1.8 seconds, before the machine stops at 2.
    tubeStand->run(repeat(4, animate({kFullTube, "phase3_tube_stand_ani02.png"}, kFrameSeconds)),
                   animate({kFullTube}, kFrameSeconds));
    scheduleOnce(&Phase8::blood_proess_complet, 2);
}

void Phase8::blood_proess_complet() {
    playEffect(kSwitchSound);
    machineButton->setVisible(false);
    bloodPopup->run(delay(0.2f), scaleTo(0.5f, 1));
    // Opening takes 0.7 seconds with its delay, which leaves the popup at full size for a little
    // over 2 seconds before it closes.
    scheduleOnce(&Phase8::blood_proess_complet1, 3);
    toolState = ToolState::idle;
    playEffect("character jump.mp3");
    popupChild->queue("Jump_happy", Play::once);
    blood_work_complet();
}

void Phase8::blood_work_complet() {
    popupParticle = addParticles(this, kLevelBurst, {96, 669}, {.z = 30});
    scheduleOnce(&Phase8::restet_partical, 3);
}

void Phase8::restet_partical() { park(popupParticle); }

// The round is closed here, as the popup starts to shrink, although toolState already went idle
// when it opened.
void Phase8::blood_proess_complet1() {
    closeRound(firstTool);
    offerOtherThan(firstTool);
    glance("Lookaround_Down_Right_Sad");
    bloodPopup->run(scaleTo(0.5f, 0));
}

}  // namespace sunquill::firstaid
