/*
 * Builds the room to be decorated and runs its idle life: the hint hand, the squeezed category
 * buttons and the cleaner's moods. `init` adds everything from back to front and then starts the
 * timers. Each piece of furniture has a hidden flying copy, placed in the drawing order where its
 * flight should pass. The cleaner glances about at intervals, sulks when left alone and recovers
 * at a touch, with `isSad` keeping the looks and the sulk apart.
 */
#include "Classes/decorate/Phase7.h"

#include "Classes/kit/Looks.h"

namespace sunquill::decorate {
namespace {

constexpr Point kWindowAt{522, 705};
constexpr Point kHintAt{900, 630};
constexpr float kPointingDown = 250;

constexpr const char* kIdle = "Ideal";
constexpr std::array<Look, 7> kLooks{{
    {"Happy"},
    {"Happy_EB"},
    {"Ideal_EB"},
    {"Lookaround_Down", "EYE DOWN.mp3"},
    {"Lookaround_Left", "EYE LEFT.mp3"},
    {"Lookaround_Down_EB"},
    {"Lookaround_Left", "EYE LEFT.mp3"},
}};

}  // namespace

void Phase7::init() {
    open({"Phase7", &SceneSnapshotFlags::isPhase7});
    setTouchEnabled(true);

    addRoom();
    addCleaner();
    addTables();
    addPanels();
    addFrontCopies();
    addBurstLayer(kFrontZ);
    addHintLayer(kFrontZ);
    addSettingPanel(kFrontZ);

    // The timers come last because they use what was added above: `idle_Hint` needs the hint
    // layer, and `idle_Effect` indexes the category buttons made by `addPanels`.
    idle_Hint();
    schedule(&Phase7::idle_Effect, 1, 1.5f);
    scheduleOnce(&Phase7::welcome_Sound, 1.5f);
}

// From the back to the front. A copy among the furniture flies in behind what comes after it.
void Phase7::addRoom() {
    floorSprite = addSprite(this, "Phase7_floor05.png", kWindowCentre);
    wallSprite = addSprite(this, "Phase7_wall09.png", kWindowCentre);
    flyingWall = addFlyingCopy("Phase7_wall01.png");
    addSprite(this, "Phase7_window_background.png", kWindowAt);
    windowSprite = addSprite(this, "Phase7_window01.png", kWindowAt);
    bedBackSprite = addSprite(this, "Phase7_bed_back_part01.png", {471, 424});
    flyingBedBack = addFlyingCopy("Phase7_bed_back_part01.png");
    flyingFloor = addFlyingCopy("Phase7_floor01.png");
    bedSprite = addSprite(this, "Phase7_bed01.png", {483, 341});
    lampLeft = addSprite(this, "Phase7_lamp01.png", {263, 455});
    lampRight = addSprite(this, "Phase7_lamp01.png", {675, 454});
    // The room opens with variant 1 of the lamps, which belongs to the low pair. The upper pair
    // serves variants 5 to 8, so it starts at scale 0, as does the high table.
    upperLampRight = addSprite(this, "Phase7_lamp05.png", {639, 524}, {.scale = 0});
    upperLampLeft = addSprite(this, "Phase7_lamp05.png", {305, 524}, {.scale = 0});
    doorSprite = addSprite(this, "Phase7_door01.png", {36, 455});
}

void Phase7::addCleaner() {
    cleaner = addCharacter(this, "cleaner", kIdle, {139, 85}, {.scale = 0.85f, .mirrored = true});
    schedule(&Phase7::Expression, kLookInterval, kFirstLookWait);
    awaitSadness();
}

// Added after the cleaner, so the tables and the flying door pass in front of him.
void Phase7::addTables() {
    flyingDoor = addFlyingCopy("Phase7_door01.png");
    tableLow = addSprite(this, "Phase7_table01.png", {30, 145});
    tableHigh = addSprite(this, "Phase7_table05.png", {-20, 432}, {.scale = 0});
}

// These fly in over the panels.
void Phase7::addFrontCopies() {
    flyingBed = addFlyingCopy("Phase7_bed01.png", 20);
    flyingWindow = addFlyingCopy("Phase7_window01.png");
    flyingTableHigh = addFlyingCopy("Phase7_table05.png");
    flyingTableLow = addFlyingCopy("Phase7_table01.png");
    flyingLampRight = addFlyingCopy("Phase7_lamp01.png");
    flyingLampLeft = addFlyingCopy("Phase7_lamp01.png");
}

// Every copy waits at the same spot beside the panels, at scale 0 and so out of sight.
Sprite* Phase7::addFlyingCopy(const char* picture, int z) {
    return addSprite(this, picture, {952, 342}, {.z = z, .scale = 0});
}

void Phase7::welcome_Sound() { playEffect("TIME TO DECORATE THE ROOM.mp3"); }

// Start and end are the same point, so the hand points from one place instead of travelling.
void Phase7::idle_Hint() {
    hintLayer->OneWayHintAnimation({kHintAt, kHintAt});
    hintLayer->handSprite->setRotation(kPointingDown);
}

void Phase7::Expression() {
    // "Sad" loops until a touch ends it. A look queued during a sulk would break into that loop,
    // so it is skipped.
    if (!isSad) queueRandomLook(cleaner, kLooks, kIdle);
}

void Phase7::sad_Expression() {
    isSad = true;
    cleaner->queue("Sad", Play::loop);
}

void Phase7::awaitSadness() { schedule(&Phase7::sad_Expression, kSecondsUntilSad); }

// He is mirrored, so his look to the left goes to the panels.
void Phase7::glanceAtChoice() { playAfresh(cleaner, "Lookaround_Left_EB"); }

// The menus do the playing. A touch only ends a sulk: the next one comes on time regardless.
void Phase7::touchesBegan(Touches touches) {
    noteTouch(touches);
    // The flag is read and cleared in one go. A touch while he is not sulking leaves his current
    // look alone, where an unconditional restart would cut it short.
    if (std::exchange(isSad, false)) playAfresh(cleaner, kIdle, Play::loop);
}

void Phase7::touchesMoved(Touches touches) { noteTouch(touches); }

void Phase7::touchesEnded(Touches touches) {
    noteTouch(touches);
    awaitSadness();
}

}  // namespace sunquill::decorate
