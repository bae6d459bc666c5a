// The guest comes in, looks around, and sulks when nobody has touched the screen for long.

#include "Classes/checkin/Desk.h"
#include "Classes/checkin/Phase_6.h"
#include "Classes/kit/Looks.h"
#include "Classes/kit/SkeletonSprite.h"

namespace sunquill::checkin {
namespace {

constexpr ChildLook::Sound kLaugh{"GIRL HAPPY.mp3", "HAPPY.mp3"};

constexpr std::array<ChildLook, 7> kIdleLooks{{
    {"Ideal_Happy", kLaugh},
    {"Ideal_Happy_EB", kLaugh},
    {"Lookaround_Down", kEyesRoll},
    {"Lookaround_Left", kEyesLeft},
    {"Lookaround_Right", kEyesRight},
    {"Lookaround_Up"},
    {"Looking_At_Bags", kEyesRight},
}};

constexpr std::array<ChildLook, 5> kSadLooks{{
    {"Ideal_Sad_EB"},
    {"Lookaround_Down_Sad", {"EYE DOWN.mp3", "BOY EYE ROTATE .mp3"}},
    {"Lookaround_Left_Sad", kEyesLeft},
    {"Lookaround_Right_Sad", kEyesRight},
    {"Lookaround_Up_Sad"},
}};

// The fists are drawn once more, over the handles of the bags.
struct Fist {
    const char* bone;
    Point offset;
    bool mirrored;
};

// The same two bones carry the second and the third bag.
constexpr std::array<Fist, 2> kGuestHands{{
    {"L_Hand3", {-12, -35}, false},
    {"R_Hand3", {10, -35}, true},
}};

}  // namespace

void Phase_6::character_randomly() {
    guestNumber = guestBook().drawGuest();
    guestSkeleton = addCharacter(this, guest().skeleton, "Ideal_EB", {-kGuestFeet.x, kGuestFeet.y},
                                 {.z = guest().z, .scale = 0.65f});
    guestSkeleton->run(moveTo(kArrivalSeconds, kGuestFeet, Ease::backInOut));

    for (const Fist& fist : kGuestHands) {
        // z 3 puts the fist over the bag, which addHandBags pins to the same bone at z 0.
        Sprite* const hand = addToHand("Phase_6_hand.png", fist.bone, fist.offset, 3);
        hand->setFlippedX(fist.mirrored);
        hand->setColor(guest().skin);
    }

    // The first look waits until the guest has arrived.
    schedule(&Phase_6::Exression, kLookInterval, kArrivalSeconds);
    awaitSadness();
}

// The sprite's position is in the skeleton's space. Code that compares it with a touch or a
// dragged thing has to convert first, as pickUpBag and dragCard do.
Sprite* Phase_6::addToHand(const std::string& picture, const char* bone, Point offset, int z) {
    SkeletonSprite* const sprite = SkeletonSprite::pinned(picture, guestSkeleton, bone, offset);
    sprite->CanUpdateRotation(true);
    sprite->CanUpdateScaling(true);
    sprite->setZOrder(z);
    return sprite;
}

void Phase_6::Exression() {
    // A cheerful look would break into the sulk, which lasts until cheerUp clears sadShown.
    if (sadShown) return;
    queueLook(guestSkeleton, randomRow(kIdleLooks).of(guest().isBoy()), "Ideal");
}

void Phase_6::SadExression() {
    sadShown = true;
    // The timer repeats, so a screen left untouched brings another random sad look at each
    // interval.
    queueLook(guestSkeleton, randomRow(kSadLooks).of(guest().isBoy()), "Ideal_Sad_EB");
}

// A touch ends the sad look, or else puts it off.
void Phase_6::cheerUp() {
    if (std::exchange(sadShown, false)) {
        guestSkeleton->set("Ideal", Play::loop);
    } else {
        unschedule(&Phase_6::SadExression);
    }
}

void Phase_6::awaitSadness() { schedule(&Phase_6::SadExression, kSecondsUntilSad); }

// The animation is set, not queued, so that the guest looks at once when a bag or the passport
// lands.
void Phase_6::glance(const char* animation) { guestSkeleton->set(animation, Play::once); }

}  // namespace sunquill::checkin
