// The room boy's moods in the bedroom, and the voice's praise.

#include "Classes/bedroom/phase2_bad_room_view.h"
#include "Classes/kit/SkeletonSprite.h"

namespace sunquill::bedroom {
namespace {

constexpr std::array<Look, 5> kLooks{{
    {"Lookaround_Right_EB", "EYE DOWN.mp3"},
    {"Happy", "AHA.mp3"},
    {"Happy_EB", "AHA.mp3"},
    {"Lookaround_Left"},
    {"Lookaround_Right", "EYE RIGHT.mp3"},
}};

// Seven times in nine he only falls still.
constexpr std::array<const char*, 9> kSadLooks{"Sad", "Sad_EB"};

constexpr std::array kSweepPraise{"HMM VERY NICE .mp3", "IT LOOKS SO CLEAN .mp3"};
constexpr std::array kPraise{"THAT'S PERFECT .mp3", "SUPERB.mp3", "BEAUTIFUL.mp3",
                             "VERY NICE .mp3"};
constexpr std::array kVacuumPraise{"PERFECT .mp3", "GOOD JOB .mp3", "WELL DONE .mp3"};
constexpr std::array kGiftPraise{"HEY THAT'S SO IMPRESSIVE .mp3",
                                 "VERY IMPRESSIVE .mp3",
                                 "LOVELY .mp3",
                                 "AWW  WONDERFUL.mp3",
                                 "SUPER COOL.mp3",
                                 "THAT'S NICE .mp3"};

}  // namespace

void phase2_bad_room_view::addTheRoomBoy() {
    // He waits far to the left at the height of kRoomBoyHome, so callRoomBoy slides him in level.
    roomBoy = addRoomBoy(this, {-1102, kRoomBoyHome.y});
    roomBoy->setScale(-0.9f, 0.95f);
    SkeletonSprite::pinned("Ph4_character-sadow-compalsury.png", roomBoy, "Leg", {50, -370})
        ->setZOrder(4);
    schedule(&Bedroom::rad_haappy, kLookInterval, kFirstLookWait);
    awaitSadness();
}

void phase2_bad_room_view::rad_haappy() {
    // The timer keeps running through a sad spell; its looks are skipped until cheerUp clears
    // roomBoySad.
    if (!roomBoySad) queueRandomLook(roomBoy, kLooks, kRoomBoyIdle);
}

void phase2_bad_room_view::ran_sed() {
    // Set even when the row drawn is null, so the random looks stop in either case. The timer from
    // awaitSadness repeats, so a later round can still draw a sad look.
    roomBoySad = true;
    if (const char* const look = randomRow(kSadLooks)) roomBoy->queue(look, Play::once);
}

void phase2_bad_room_view::cheerUp() {
    // Reads and clears the flag in one go. A sad boy goes back to his idle loop; one who was not
    // yet sad has his countdown stopped, and awaitSadness starts it again when the finger lifts.
    if (std::exchange(roomBoySad, false)) {
        roomBoy->set(kRoomBoyIdle, Play::loop);
    } else {
        unschedule(&Bedroom::ran_sed);
    }
}

void phase2_bad_room_view::tools_fist_sound() { playRandomPraise(kSweepPraise); }
// Shares kPraise with tools_fist_sound3, so a line added there is heard after both kinds of work.
void phase2_bad_room_view::tools_fist_sound1() { playRandomPraise(kPraise); }
void phase2_bad_room_view::tools_fist_sound2() { playRandomPraise(kVacuumPraise); }
void phase2_bad_room_view::tools_fist_sound3() { playRandomPraise(kPraise); }
void phase2_bad_room_view::tools_fist_sound4() { playRandomPraise(kGiftPraise); }

}  // namespace sunquill::bedroom
