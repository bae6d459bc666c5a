// The first step: the dustpan is brought to five heaps of dust, and the broom sweeps each one in.

#include "Classes/bedroom/phase2_bad_room_view.h"

namespace sunquill::bedroom {
namespace {

// Where char_enter brings the tools, and where they return after each sweep or an early release.
constexpr Point kDusterHome{134, 422};
constexpr Point kBroomHome{144, 440};

// Each row belongs to the dust spot with the same index. The clump's position is relative to the
// dustpan, the others to the scene.
struct HeapFacts {
    const char* picture;
    Point position, arrow;
    Point duster, broom;  // during the sweep
    Point clump;          // on the dustpan
    Look look;
};

constexpr Look kLookDown{"Lookaround_Down", "EYE DOWN.mp3"};
constexpr Look kLookLeft{"Lookaround_Left", "EYE LEFT.mp3"};
constexpr Look kLookFar{"Lookaround_Left_EB_LIPS", "EYE LEFT.mp3"};

// Where the dustpan meets two at once, the earlier one is swept.
// clang-format off
constexpr std::array<HeapFacts, 5> kHeaps{{
    // picture                      position    arrow       duster      broom       clump     look
    {"phase2_img_other_dust02.png", {262, 101}, {207, 127}, {197, 112}, {293, 170}, {70, 34}, kLookDown},
    {"phase2_img_other_dust04.png", {501, 396}, {437, 428}, {418, 415}, {530, 480}, {67, 27}, kLookLeft},
    {"phase2_img_other_dust03.png", {775, 366}, {731, 386}, {695, 358}, {796, 448}, {66, 35}, kLookLeft},
    {"phase2_img_dust05.png",       {763, 446}, {710, 471}, {705, 458}, {790, 528}, {69, 33}, kLookLeft},
    {"phase2_img_other_dust01.png", {957, 179}, {900, 206}, {875, 176}, {963, 256}, {62, 29}, kLookFar},
}};
// clang-format on
constexpr std::size_t kCountedHeap = 0;  // after this one, sweeps get no more praise
// For this heap the dustpan is given z 2 before it moves in.
constexpr std::size_t kHeapOnTheBed = 1;

}  // namespace

void phase2_bad_room_view::addDustSpots() {
    for (std::size_t index = 0; const HeapFacts& heap : kHeaps) {
        dustSpots[index++] = {addSprite(this, heap.picture, heap.position),
                              addArrow(heap.arrow, -60)};
    }
}

// The broom is two sprites on the same spot, one for carrying and one for sweeping, of which one
// is visible at a time. The sweeping one has its anchor at 0.8 of its height, so it swings from
// near the top.
void phase2_bad_room_view::addDustingTools() {
    constexpr Point kBroomStart{-1144, 440};
    dusterSprite = addSprite(this, "phase2_dust-remover.png", {-1134, 422});
    broomSweepSprite =
        addSprite(this, "phase2_broom_used.png", kBroomStart,
                  {.z = 10, .rotation = 90, .anchor = Point{0.5f, 0.8f}, .visible = false});
    broomSprite = addSprite(this, "phase2_broom.png", kBroomStart, {.z = 10});
}

void phase2_bad_room_view::char_enter() {
    roomBoy->setPosition(kRoomBoyHome);
    dusterSprite->run(moveTo(0.5f, kDusterHome));
    broomSweepSprite->run(moveTo(0.5f, kBroomHome));
    broomSprite->run(moveTo(0.5f, kBroomHome));
}

void phase2_bad_room_view::pickUpDuster() {
    // Once all the heaps are done the dustpan can no longer be taken, as next_tools is about to
    // send it away.
    if (dusterHeld || allDone(dustSpots) || !isTouched(dusterSprite, touchPoint)) return;
    dusterHeld = true;
    hint_other_durt_work();
    and_work_hand_hint();
    playEffect("tap button.mp3");
}

void phase2_bad_room_view::dragDuster() {
    if (!dusterHeld) return;
    // The hidden sweeping broom is carried along too, so that it starts its sweep from where the
    // visible one was.
    for (Sprite* const tool : {dusterSprite, broomSprite, broomSweepSprite}) {
        carry(tool, kAboveFinger);
    }
    and_work_hand_hint();
    for (std::size_t index = 0; index < dustSpots.size(); ++index) {
        const DustSpot& spot = dustSpots[index];
        // Returns straight away, because sweep has let go of the dustpan. Each heap therefore
        // needs a new pick-up.
        if (!spot.done && meets(dusterSprite, spot.sprite)) return sweep(index);
    }
}

void phase2_bad_room_view::releaseDuster() {
    // Does nothing after a sweep, which has already cleared the flag, so lifting the finger does
    // not pull the tools home in mid-sweep.
    if (!std::exchange(dusterHeld, false)) return;
    dusterSprite->setPosition(kDusterHome);
    broomSweepSprite->setPosition(kBroomHome);
    broomSprite->setPosition(kBroomHome);
    scheduleOnce(&Bedroom::start_tools_hint_fist, 0.5f);
    hint_other_durt_work_false();
}

// Starts the motions and lays out the timers: at 1 second the heap is swapped for its clump, at
// 1.5 the tools go home and touches work again, at 2 next_tools looks whether any heap is left.
void phase2_bad_room_view::sweep(std::size_t index) {
    dustSpots[index].done = true;
    dusterHeld = false;
    // Off until set_porper_pos, or a drag could carry the tools away from the running sweep.
    setTouchEnabled(false);
    settingPanel->ShowSettingPanel();
    hint_other_durt_work_false();
    playSweep(index);

    scheduleOnce(&Bedroom::other_durt_opacitey, 1);
    scheduleOnce(&Bedroom::set_porper_pos, 1.5f);
    // The last sweep's timer must not send the tools away in the middle of this one.
    unschedule(&Bedroom::next_tools);
    scheduleOnce(&Bedroom::next_tools, 2);

    // Only this heap moves the count, and it is swept just once, so the test for an even number
    // below changes its answer a single time.
    if (index == kCountedHeap) ++dustSweepCount;
    if (dustSweepCount % 2 == 0) tools_fist_sound();
}

void phase2_bad_room_view::playSweep(std::size_t index) {
    const HeapFacts& heap = kHeaps[index];
    DustSpot& spot = dustSpots[index];
    fist_tools_particl(heap.duster);
    glance(heap.look.animation);
    playEffect(heap.look.sound);
    playEffect("broom duster cleaner.mp3");

    if (index == kHeapOnTheBed) dusterSprite->setZOrder(2);
    dusterSprite->run(moveTo(0.2f, heap.duster));
    broomSprite->setVisible(false);
    broomSweepSprite->setVisible(true);
    broomSweepSprite->run(moveTo(0.2f, heap.broom));
    // Ends at 0.3 + 3 x 0.4 = 1.5 seconds, just when set_porper_pos swaps the brooms back. A
    // change to the strokes needs the same change there.
    broomSweepSprite->run(delay(0.3f), repeat(3, rotateTo(0.2f, 30), rotateTo(0.2f, 0)));

    // Sets off at 0.8 seconds and would arrive at 1.3, but it is made transparent at 1, on its
    // way, as the clump appears.
    spot.sprite->run(delay(0.8f), together(jump(0.2f, 50, 2), rotateTo(0.2f, -180),
                                           scaleTo(0.5f, 0.5f), moveTo(0.5f, heap.duster)));
    // A child of the dustpan, so it travels with it from now on. It stays transparent until
    // other_durt_opacitey.
    spot.clump = addSprite(dusterSprite, heap.picture, heap.clump, {.scale = 0.5f, .opacity = 0});
}

void phase2_bad_room_view::fist_tools_particl(Point point) {
    playEffect("PARTICLE.mp3");
    addParticles(this, "Particle_Roter_Dust.plist", point, {.z = 30, .scale = 0.5f});
}

void phase2_bad_room_view::other_durt_opacitey() {
    for (const DustSpot& spot : dustSpots) {
        // A spot has no clump before it is swept, so the others must be skipped. Those swept
        // earlier are merely set to the same values again.
        if (!spot.done) continue;
        spot.sprite->setOpacity(0);
        spot.clump->setOpacity(kOpaque);
    }
}

// The sweeping broom is hidden where it stopped. The next drag carries it to the finger before it
// is needed again.
void phase2_bad_room_view::set_porper_pos() {
    setTouchEnabled(true);
    broomSweepSprite->setVisible(false);
    broomSprite->setVisible(true);
    dusterSprite->setPosition(kDusterHome);
    broomSprite->setPosition(kBroomHome);
}

// Runs two seconds after the latest sweep. While heaps remain it only renews the hint; after the
// last one it clears the tools away and leads on to the linen.
void phase2_bad_room_view::next_tools() {
    start_tools_hint_fist();
    if (!allDone(dustSpots)) return;
    playEffect("TIME TO ARRANG THE BED.mp3");
    toolHintHand->setPosition(kParked);
    dusterSprite->run(moveTo(0.6f, {-2134, 422}));
    broomSprite->run(moveTo(0.6f, {-2144, 440}));
    dismissRoomBoy(-202);
    // The tools are gone after 0.6 seconds, which leaves time for the voice and the room boy's
    // exit before he is called again.
    scheduleOnce(&Bedroom::work_seconde_tools, 2);
}

}  // namespace sunquill::bedroom
