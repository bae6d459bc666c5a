// The children look around while they wait, and sulk when nobody has touched the screen for long.

#include "Classes/pool/Phase1.h"

namespace sunquill::pool {

namespace {

// What a child goes back to after a look. The sad looks have an idle animation of their own, so
// that a sulking child does not smile in between.
constexpr const char* kIdle = "Ideal_p1";
constexpr const char* kSadIdle = "Ideal_Sad_p1";

// These five are whole looks, since they have no sound and are the same for each child that uses
// them.
constexpr Look kHappy{"Ideal_Happy_p1"};
constexpr Look kHappyBlink{"Ideal_Happy_EB_p1"};
constexpr Look kUp{"Lookaround_Up_p1"};
constexpr Look kChatter{"Lipsing_P1"};
constexpr Look kSadBlink{"Ideal_Sad_EB_p1"};

// These come with a sound, which differs from child to child.
constexpr const char* kDown = "Lookaround_Down_p1";
constexpr const char* kLeft = "Lookaround_Left_p1";
constexpr const char* kRight = "Lookaround_Right_p1";
constexpr const char* kSadDown = "Lookaround_Down_Sad_p1";
constexpr const char* kSadLeft = "Lookaround_Left_Sad_p1";
constexpr const char* kSadRight = "Lookaround_Right_Sad_p1";
// Two of the children look up sadly without a sound, so their rows give this name alone.
constexpr const char* kSadUp = "Lookaround_Up_Sad_p1";

// The rows must stand in the order of `kids`, because lookAround() and sulk() use one index for
// both. Row 0 names girl1_Expression, which calls lookAround(0), which reads row 0 again for its
// looks.
struct Moods {
    Timer lookTimer;
    Timer sadTimer;
    std::array<Look, 7> looks;
    std::array<Look, 5> sadLooks;
};

// clang-format off
constexpr std::array<Moods, 4> kMoods{{
    {&Phase1::girl1_Expression, &Phase1::girl1_SadExression,
     {{kHappy, kHappyBlink, {kDown, "EYE DOWN.mp3"}, {kLeft, "EYE LEFT.mp3"},
       {kRight, "EYE RIGHT.mp3"}, kUp, kChatter}},
     {{kSadBlink, {kSadDown, "EYE DOWN.mp3"}, {kSadLeft, "EYE LEFT.mp3"},
       {kSadRight, "EYE RIGHT.mp3"}, {kSadUp}}}},

    {&Phase1::boy_Expression, &Phase1::boy1_SadExression,
     {{kHappyBlink, kHappy, {kDown, "BOY EYE ROTATE .mp3"}, {kLeft, "BOY EYE ROTATE LEFT.mp3"},
       {kRight, "BOY EYE ROTATE RIGHT.mp3"}, kUp, kChatter}},
     {{kSadBlink, {kSadDown, "BOY EYE ROTATE .mp3"}, {kSadLeft, "BOY EYE ROTATE LEFT.mp3"},
       {kSadRight, "BOY EYE ROTATE RIGHT.mp3"}, {kSadUp, "BOY EYE ROTATE .mp3"}}}},

    {&Phase1::girl2_Expression, &Phase1::girl2_SadExression,
     {{kHappyBlink, kHappy, {kDown, "EYE DOWN.mp3"}, {kLeft, "EYE LEFT.mp3"},
       {kRight, "EYE RIGHT.mp3"}, kUp, kChatter}},
     {{kSadBlink, {kSadDown, "EYE DOWN.mp3"}, {kSadLeft, "BOY EYE ROTATE LEFT.mp3"},
       {kSadRight, "BOY EYE ROTATE RIGHT.mp3"}, {kSadUp}}}},

    {&Phase1::boy2_Expression, &Phase1::boy2_SadExression,
     {{kHappyBlink, kHappy, {kDown, "BOY EYE ROTATE.mp3"}, {kLeft, "BOY EYE ROTATE LEFT.mp3"},
       {kRight, "BOY EYE ROTATE RIGHT.mp3"}, kUp, kChatter}},
     {{kSadBlink, {kSadDown, "BOY EYE ROTATE.mp3"}, {kSadLeft, "BOY EYE ROTATE LEFT.mp3"},
       {kSadRight, "BOY EYE ROTATE RIGHT.mp3"}, {kSadUp, "DOWN LOOK.mp3"}}}},
}};
// clang-format on

}  // namespace

void Phase1::startMoods() {
    // Each child has its own timer function, but all share the same interval and first wait.
    for (const Moods& moods : kMoods) schedule(moods.lookTimer, kLookInterval, kFirstLookWait);
    awaitSadness();
}

void Phase1::awaitSadness() {
    // Before the children arrive there is nobody to sulk, and the looks would be queued for
    // skeletons still hidden at scale 0.
    if (!kidsArrived) return;
    for (const Moods& moods : kMoods) schedule(moods.sadTimer, kSecondsUntilSad);
}

void Phase1::lookAround(std::size_t kid) {
    // The look timers keep running during a sulk. Without this test they would mix cheerful looks
    // with the sad ones.
    if (!kidsSad) queueRandomLook(kids[kid].skeleton, kMoods[kid].looks, kIdle);
}

void Phase1::sulk(std::size_t kid) {
    // One flag serves all four. The first child whose timer fires stops the cheerful looks of the
    // others too, and the later calls just set it again.
    kidsSad = true;
    queueRandomLook(kids[kid].skeleton, kMoods[kid].sadLooks, kSadIdle);
}

// A touch ends the sulk, or else the wait for one.
void Phase1::cheerUp() {
    // Reads and clears the flag in one step, so only the first call after a sulk restarts the
    // animations. The next one takes the other branch.
    if (std::exchange(kidsSad, false)) {
        // perform() clears the track, so sad looks still in the queue are dropped and the idle
        // loop starts at once.
        for (const Kid& kid : kids) kid.perform(kIdle, Play::loop);
    } else {
        // Nothing here starts the wait again. That takes another call of awaitSadness().
        for (const Moods& moods : kMoods) unschedule(moods.sadTimer);
        hideHand();
    }
}

}  // namespace sunquill::pool
