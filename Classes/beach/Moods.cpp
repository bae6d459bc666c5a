// The child's looks and voices, and the hint for the cap.

#include "Classes/beach/Phase4.h"
#include "Classes/kit/Looks.h"

namespace sunquill::beach {
namespace {

constexpr ChildLook::Sound kLaugh{"GIRL HAPPY.mp3", "BOY LAUGH.mp3"};
constexpr ChildLook::Sound kAha{"AHA.mp3", "BOY EYE ROTATE.mp3"};

constexpr std::array<ChildLook, 10> kHappyLooks{{
    {"Ideal_Happy_EB", kLaugh},
    {"Ideal_Happy", kLaugh},
    {"Lookaround_Down_Happy", kEyesRoll},
    {"Lookaround_Down_Left_Happy", kEyesLeft},
    {"Lookaround_Down_Right_Happy", kEyesRight},
    {"Lookaround_Left_Happy", kEyesLeft},
    {"Lookaround_Right_Happy", kEyesRight},
    {"Lookaround_Up_Happy", kAha},
    {"Ideal_Up_Left_around_EB_Normal", kEyesLeft},
    {"Ideal_Up_Right_around_EB_Normal", kEyesRight},
}};

constexpr std::array<ChildLook, 11> kSadLooks{{
    {"Ideal_Left_around_EB_Sad", kEyesLeft},
    {"Ideal_Right_around_EB_Sad", kEyesRight},
    {"Ideal_Sad_EB"},
    {"Ideal_Up_Left_around_EB_Sad", kEyesLeft},
    {"Ideal_Up_Right_around_EB_Sad", kEyesRight},
    {"Lookaround_Down_Left_Sad", kEyesLeft},
    {"Lookaround_Down_Right_Sad", kEyesRight},
    {"Lookaround_Down_Sad", kEyesRoll},
    {"Lookaround_Left_Sad", kEyesLeft},
    {"Lookaround_Right_Sad", kEyesRight},
    {"Lookaround_Up_Sad", kEyesRoll},
}};

constexpr std::array kWrongVoices{"A AA NOT THAT 1.mp3", "IT'S A WRONG PICK.mp3"};
constexpr std::array kPraise{"AMAZING .mp3",      "AWESOME.mp3", "BEAUTIFUL.mp3", "GOOD JOB .mp3",
                             "AW VERY NICE .mp3", "LOVELY .mp3", "PERFECT .mp3",  "SO CUTE .mp3"};

}  // namespace

void Phase4::glance(const char* animation) { playAfresh(childSkeleton, animation); }

void Phase4::Expression() {
    // A sad child stays sad: the timer goes on, but its happy looks are skipped until cheerUp
    // clears sadShown.
    if (!sadShown) queueLook(childSkeleton, randomRow(kHappyLooks).of(child->isBoy), "Ideal");
}

void Phase4::sad_Expression() {
    sadShown = true;
    queueLook(childSkeleton, randomRow(kSadLooks).of(child->isBoy), "Ideal_Sad");
}

// Any touch cheers a sad child up, and keeps a happy one from turning sad.
void Phase4::cheerUp() {
    // The flag is read and cleared in one step. A sad child goes back to its idle loop; for a
    // happy one the pending sadness is called off, and it takes a new awaitSadness to start the
    // wait again.
    if (std::exchange(sadShown, false)) {
        childSkeleton->set("Ideal_EB", Play::loop);
    } else {
        unschedule(&Phase4::sad_Expression);
    }
}

void Phase4::awaitSadness() { schedule(&Phase4::sad_Expression, kSecondsUntilSad); }

void Phase4::refuse() {
    // The child shakes its head at every refusal, even when wrong_Sound keeps silent.
    glance("No");
    scheduleOnce(&Phase4::wrong_Sound, 0.1f);
}

void Phase4::wrong_Sound() {
    const char* const voice = randomRow(kWrongVoices);
    // The lock holds for 1.5 seconds after a voice starts. With refusals at 0, 1 and 2 seconds,
    // the first speaks at 0.1, the second is silent at 1.1, and the third speaks again at 2.1.
    if (std::exchange(wrongVoiceLock, true)) return;
    playEffect(voice);
    scheduleOnce(&Phase4::changevalues, 1.5f);
}

void Phase4::Appreciation() { playRandomPraise(kPraise); }

void Phase4::welcome_Sound() {
    showCapHint(1);
    // The greeting runs 1.5 seconds into the scene, so touches are let in half a second before
    // hint_Action would do it.
    setTouchEnabled(true);
    playEffect("TIME TO DRESS UP NOW.mp3");
}

void Phase4::rand_Hint() {
    // A hidden cap means that it is not on yet and that this child gets the idle hint. For a child
    // without getsIdleHint, addOutfit leaves the cap visible at scale 0, so nothing happens here.
    if (!charCap->isVisible()) showCapHint(1.5f);
}

// Only the first requests are sure to hold the cap.
void Phase4::showCapHint(float wait) {
    // The hint leads from {120, 467} up to the child's head at {504, 665}.
    if (!progress().is_FirstTime) hintLayer->OneWayHintAnimation({{120, 467}, {504, 665}, wait});
}

}  // namespace sunquill::beach
