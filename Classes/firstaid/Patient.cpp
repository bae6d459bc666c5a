// The patient's visit: from the door to the chair, and out again.

#include "Classes/firstaid/Phase8.h"
#include "Classes/kit/Looks.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/Pointers.h"

namespace sunquill::firstaid {
namespace {

constexpr std::array kSkeletons{"Boy_01", "Boy_02", "Girl_02", "Girl_03"};
constexpr const char* kSadIdle = "Ideal_Sad";

constexpr std::array<Look, 8> kSadLooks{{
    {"Ideal_Left_around_EB_Sad", "EYE LEFT.mp3"},
    {"Ideal_Right_around_EB_Sad", "EYE RIGHT.mp3"},
    {"Ideal_Sad_EB"},
    {"Ideal_Up_Left_around_EB_Sad", "EYE LEFT.mp3"},
    {"Ideal_Up_Right_around_EB_Sad", "EYE RIGHT.mp3"},
    {"Lookaround_Down_Left_Sad", "EYE LEFT.mp3"},
    {"Lookaround_Down_Right_Sad"},
    {"Lookaround_Down_Sad"},
}};

constexpr float kStandingScale = 0.6f;
constexpr Point kFeetFromFinger{0, -200};
constexpr Size kPickBox{80, 200};  // doubled, it holds the standing child from head to foot
constexpr Point kHintStart{967, 503};

// The door's pictures run from 1, shut, to 6, wide open.
Action swingDoor(std::initializer_list<int> numbers) {
    // The numbers are played in the order given, so the same helper opens the door with a rising
    // list and shuts it with a falling one.
    std::vector<std::string> pictures;
    for (const int number : numbers) pictures.push_back(format("phase8_door0%d.png", number));
    return animate(pictures, 0.2f);
}

}  // namespace

SkeletonAnimation* Phase8::addChildFigure(Node* parent, Point position) const {
    // PatientId counts from 1 and the array from 0: boy01 gives index 0 and girl03 gives 3. The
    // names must keep the order of the enum. The blood test's popup uses this too, and so shows
    // the same child.
    const char* const skeleton = kSkeletons[static_cast<std::size_t>(patientId) - 1];
    return addCharacter(parent, skeleton, kSadIdle, position, {.scale = kStandingScale});
}

void Phase8::addPatient() {
    patient = addChildFigure(this, kParked);
    // The marks hang on the patient's bones, so the figure has to exist first. Both tools must
    // also have their treatments by now.
    perform(firstTool.treatment->addMarks);
    perform(secondTool.treatment->addMarks);

    const Placement hitBox{.scale = 2, .visible = false};
    childPickTarget = addSprite(this, "phase3_close.png", kParked, hitBox);
    childPickTarget->setSize(kPickBox);
    chairTarget = addSprite(this, "phase3_close.png", {621, 264}, hitBox);
    childHintHand =
        addSprite(this, kSmallHandPicture, kHintStart, {.z = kHeldZ, .scale = 0, .rotation = -90});
}

void Phase8::door_animation() {
    playEffect("door knock.mp3");
    playLater(0.5f, "door open.mp3", 1);
    openDoor();
    // Five door pictures take 1 second, so the child appears about a second after the door stands
    // wide open.
    scheduleOnce(&Phase8::char_come, 2);
}

void Phase8::openDoor() { doorSprite->run(swingDoor({2, 3, 4, 5, 6})); }

void Phase8::char_come() {
    // The hand grows at the door, glides to the chair in 1.5 seconds, shrinks to nothing, and
    // starts over from kHintStart.
    childHintHand->run(
        forever(place(kHintStart), scaleTo(0, 0.5f), moveTo(1.5f, {599, 255}), scaleTo(0, 0)));
    setTouchEnabled(true);
    standAtDoor();
    childAtDoor = true;
}

// The touch box and the figure are placed separately and must be moved as a pair. The figure's
// position is at its feet, so its y is well below that of the box.
void Phase8::standAtDoor() {
    childPickTarget->setPosition({997, 483});
    patient->setPosition({1010, 300});
}

void Phase8::pickUpChild() {
    if (!childAtDoor || !isTouched(childPickTarget, touchPoint)) return;
    playEffect("tap button.mp3");
    childHeld = true;
    childHintHand->setVisible(false);
    patient->setPosition(touchPoint + kFeetFromFinger);
}

// The box is centred on the finger and tested against the chair, while the figure hangs 200 below
// it.
void Phase8::dragChild() {
    if (!childHeld) return;
    childPickTarget->setPosition(touchPoint);
    carry(patient, kFeetFromFinger);
    if (meets(childPickTarget, chairTarget)) seatChild();
}

void Phase8::seatChild() {
    settingPanel->ShowSettingPanel();
    showAt(patient, {628, 120}, 0.85f);
    // Both flags are cleared here, so lifting the finger no longer sends the child back to the
    // door, and a seated child cannot be picked up again.
    childAtDoor = false;
    childHeld = false;
    setTouchEnabled(false);
    schedule(&Phase8::eye_blik_animation, kLookInterval);
    doorSprite->run(swingDoor({6, 5, 4, 3, 1}));
    // The tools are laid out only after 2 seconds, when the door's 1 second of closing is over.
    scheduleOnce(&Phase8::all_toll_ran_move, 2);
}

void Phase8::releaseChild() {
    if (std::exchange(childHeld, false)) standAtDoor();
}

void Phase8::eye_blik_animation() { queueRandomLook(patient, kSadLooks, kSadIdle); }

// Checked again and again from init on. It does nothing while either round is pending, and both
// start out pending, so the visit cannot end early.
void Phase8::phase_comptl_partical() {
    if (firstTool.roundPending || secondTool.roundPending) return;
    playEffect("TAKE REST AND YOU WILL BE GOOD .mp3");
    setTouchEnabled(false);
    for (Node* const node : {toolPanel, firstTool.sprite, secondTool.sprite, syrupBottle}) {
        // Some of these may not have been made in this visit, so null pointers are passed over.
        if (node) node->setVisible(false);
    }
    complet_the_work();
}

void Phase8::complet_the_work() {
    phase_complt_done();
    playEffect("character jump.mp3");
    // Stops the random looks and the check that led here, which would otherwise start the cheer
    // again. It must come before the scheduleOnce below, or the child would never leave.
    unscheduleAll();

    // No jumping with a bandaged arm or a cast.
    const bool armIsDressed =
        second_tools == SecondInjury::cut || second_tools == SecondInjury::fracture;
    // Drops looks that are still queued, so that the cheer does not have to wait for them.
    patient->clearTrack();
    if (!armIsDressed) patient->queue("Jump_happy", Play::once);
    patient->queue("Ideal_Happy", Play::loop);

    openDoor();
    scheduleOnce(&Phase8::complet_the_work1, 3);
}

void Phase8::phase_complt_done() {
    settingPanel->OpenSettingPanel();
    if (settingPanel->homeItem) settingPanel->homeItem->run(pulse(0.3f, 0.85f));
    addLevelBurst(this, {512, 368}, 30);
}

void Phase8::complet_the_work1() {
    patient->run(together(scaleTo(0.5f, kStandingScale), moveTo(0.8f, {1310, 300})));
    scheduleOnce(&Phase8::door_colse, 1.8f);
    scheduleOnce(&Phase8::phase_re_start, 5);
}

void Phase8::door_colse() {
    playEffect("door close.mp3");
    doorSprite->run(swingDoor({6, 5, 4, 2, 1}));
}

void Phase8::phase_re_start() { reload(&scene); }

}  // namespace sunquill::firstaid
