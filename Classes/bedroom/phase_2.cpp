/*
 * Builds the dress-up scene and keeps the room boy's mood in step with the touches. Two timers
 * drive him: one queues random looks, the other makes him sad after a spell without touches. A
 * touch cheers him up or stops the countdown, and lifting the finger starts the countdown again.
 */
#include "Classes/bedroom/phase_2.h"

#include "Classes/bedroom/phase2_bad_room_view.h"

namespace sunquill::bedroom {
namespace {

constexpr std::array<Look, 6> kLooks{{
    {"Lookaround_Right_EB", "EYE RIGHT.mp3"},
    {"Happy", "GIRL HAPPY.mp3"},
    {"Happy_EB", "GIRL HAPPY.mp3"},
    {"Lookaround_Left", "EYE LEFT.mp3"},
    {"Lookaround_Right", "EYE RIGHT.mp3"},
    {"Lookaround_Up"},
}};

}  // namespace

void phase_2::init() {
    open({"phase_2", &SceneSnapshotFlags::isPhase2});
    setTouchEnabled(true);

    addSprite(this, "phase2_dress_bg-ipad.png", kWindowCentre);
    roomBoy = addRoomBoy(this, {685, 70});
    addTabsAndLists();
    addPreviews();
    nextButton = addSprite(this, "Dessup_next.png", {849, 714});
    addSettingPanel(kFrontZ);

    schedule(&phase_2::idle_Effect, 1, 1.5f);
    awaitSadness();
    schedule(&phase_2::rad_haappy, kLookInterval, kFirstLookWait);
    scheduleOnce(&phase_2::welcome_Sound, 1.5f);
}

std::vector<Node*> phase_2::snapshotHiddenNodes() const {
    // Before init has run these pointers are still null.
    std::vector<Node*> nodes{nextButton, leftPanel, listPanel, upArrow.item, downArrow.item};
    for (const Wardrobe& each : wardrobes) nodes.push_back(each.tab);
    return nodes;
}

void phase_2::touchesBegan(Touches touches) {
    noteTouch(touches);
    cheerUp();
    // hasLeft keeps a second tap on the button from starting the change of scene twice.
    if (isTouched(nextButton, touchPoint) && !hasLeft()) {
        leaveFor(&phase2_bad_room_view::scene);
        playEffect("Other button.mp3");
    }
}

void phase_2::touchesEnded(Touches touches) {
    noteTouch(touches);
    awaitSadness();
}

void phase_2::cheerUp() {
    if (std::exchange(roomBoySad, false)) {
        roomBoy->set(kRoomBoyIdle, Play::loop);
    } else {
        // He is not sad yet, so the countdown is stopped. It stays off until touchesEnded calls
        // awaitSadness.
        unschedule(&phase_2::ran_sed);
    }
}

void phase_2::rad_haappy() {
    // While he is sad the Sad animation loops, and a look queued then would break into it with a
    // cheerful one.
    if (!roomBoySad) queueRandomLook(roomBoy, kLooks, kRoomBoyIdle);
}

void phase_2::ran_sed() {
    roomBoySad = true;
    if (randomNumber() == 0) roomBoy->queue("Sad_EB", Play::once);
    roomBoy->queue("Sad", Play::loop);
}

}  // namespace sunquill::bedroom
