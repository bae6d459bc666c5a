/*
 * Builds the level's scene, starts its timers and watches for the end of the level. init adds the
 * room, the tool column, the markers and the panels, and some steps use what earlier ones stored
 * in members. From then on the repairs only set flags in phase3_work_done_pro, and a check that
 * runs each second turns a full set into the closing celebration. Leaving the level cancels
 * whatever is still scheduled.
 */
#include "Classes/repair/Phase3.h"

#include <algorithm>

#include "Classes/kit/Looks.h"
#include "Classes/kit/Pointers.h"
#include "Classes/repair/phase3_paint_view.h"

namespace sunquill::repair {
namespace {

struct MarkerPath {
    Point home, nudged;
};
// The rows stand in the order of the Marker enum, since addMarkers writes row i to
// targetMarkers[i]. A marker added to the enum needs its row at the same place. A missing row
// would still compile and give a default Point.
constexpr std::array<MarkerPath, kMarkerCount> kMarkerPaths{{
    {{448, 457}, {455, 450}},
    {{463, 215}, {470, 208}},
    {{636, 553}, {643, 546}},
    {{51, 413}, {58, 406}},
    {{27, 667}, {34, 660}},
    {{254, 701}, {261, 694}},
    {{242, 570}, {249, 563}},
    {{681, 574}, {688, 568}},
    {{557, 713}, {565, 703}},
}};

// The spaces before some of the dots belong to the file names.
constexpr std::array kPraise{"GOOD 1 .mp3",        "AWESOME.mp3",     "GOOD JOB .mp3",
                             "LOVELY .mp3",        "PERFECT .mp3",    "THAT'S NICE .mp3",
                             "VERY BEAUTIFUL.mp3", "NICE CHOICE.mp3", "WELL DONE .mp3",
                             "WONDERFUL.mp3",      "WOW .mp3"};

}  // namespace

void Phase3::init() {
    open({"Phase3", &SceneSnapshotFlags::isPhase3});
    globals().Phase3_enter = true;
    setTouchEnabled(true);

    // This one view is kept for the whole level and used again by paintView, while the wire and
    // window views are made anew at each opening.
    paint = addNode(this, phase3_paint_view::create(), kParked, {.z = kViewZ});
    addRoom();
    addToolColumn();
    addMarkers();
    addToolCursors();
    addGasFittings();
    addBurstLayer();
    addHintLayer();
    addSettingPanel(2000);
    layOutSettingPanel();
    // The front half has no target sprite of its own and borrows its marker, so this has to follow
    // addMarkers. The back half got an invisible sprite in addRoom.
    bedHalves[bedFront].target = targetMarkers[markerBedFront];

    scheduleOnce(&Phase3::welcome_Sound, 1.5f);
    scheduleOnce(&Phase3::idle_Hint, 1);
    schedule(&Phase3::phase_complet, 1);
    // This repeats each second until the level is left, though the first run already does the
    // work.
    schedule(&Phase3::phase_go_to_other_view, 1);
}

void Phase3::addRoom() {
    addSprite(this, "Phase3_bg_bg-window.png", {32, 606});
    wallPicture = addSprite(this, "Phase3_bg_bg01.png", kWindowCentre);
    wallSwatch = addParked(this, "Phase3_bg_bg01.png");
    cracks[crackL].picture = addSprite(this, "Phase3_brk-wall-L.png", {82, 381});
    brokenWindow = addSprite(this, "Phase3_bg_window-break.png", {82, 555});
    cracks[crackM].picture = addSprite(this, "Phase3_brk-wall-M.png", {647, 576});

    bedHalves[bedBack].picture = addSprite(this, "Phase3_back-part.png", {506, 425});
    bedHalves[bedBack].target =
        addSprite(this, "Phase3_back-partDummy.png", {507, 475}, {.visible = false});
    addSprite(this, "Phase3_rug.png", {503, 321});  // with the floor and all that stands on it
    addSprite(this, "Phase3_sadow.png", {494, 324});
    bedHalves[bedFront].picture = addSprite(this, "Phase3_front-part.png", {517, 301});

    brokenPhotoFrame = addSprite(this, "Phase3_01photo-frame-broken.png", {304, 674});
    for (const BulbIndex side : {bulbLeft, bulbRight}) {
        bulbs[side].picture = addSprite(this, "Phase3_bulb-off.png", kBulbs[side].position);
    }
    airConditioner = addSprite(this, "Phase3_ac01.png", {685, 680});

    // The saved picture is a whole screen. Stretched so, its canvas fills the frame.
    framedPhoto = addSprite(this, "photo-frame.png", {300, 645}, {.z = 10, .visible = false});
    framedPhoto->setScale(1.4f, 1.5f);
    // Both framed sprites stay hidden until photo_join shows them in place of the broken frame.
    photoFrame = addSprite(this, "photo-frame.png", {300, 675}, {.z = 10, .visible = false});
}

void Phase3::addMarkers() {
    std::ranges::transform(kMarkerPaths, targetMarkers.begin(), [this](const MarkerPath& path) {
        return addBobbingArrow(this, path.home, path.nudged, {.rotation = -45});
    });
}

void Phase3::layOutSettingPanel() {
    constexpr float kNarrow = 0.8f;
    const auto lay = [](MenuItem* item, Point position, float scaleX) {
        item->setPosition(position);
        item->setScale(scaleX, 1);
    };
    for (MenuItem* const item : settingPanel->panelItems) lay(item, {100, 718}, kNarrow);
    lay(settingPanel->previousLevelItem, {200, 715}, kNarrow);
    // The negative x scale mirrors the item, so it is as narrow as the others but faces the other
    // way.
    lay(settingPanel->nextLevelItem, {985, 715}, -kNarrow);
    // The panel takes no touch until phase_go_to_other_view first runs, a second after init.
    settingPanel->panelMenu->setTouchEnabled(false);
}

std::vector<Node*> Phase3::snapshotHiddenNodes() const {
    return {toolPanel, toolNextMenu, toolBackMenu, wallPanel};
}

void Phase3::welcome_Sound() { playEffect("LET'S FIX THE BED AND THE ROOM.mp3"); }

// The hand stays until a tool is touched, the column is paged or a view opens, each of which hides
// it.
void Phase3::idle_Hint() {
    hintLayer->OneWayHintAnimation({.from = {900, 590}, .to = {900, 560}, .moveSeconds = 1});
    hintLayer->handSprite->setRotation(250);
}

void Phase3::phase_go_to_other_view() { settingPanel->panelMenu->setTouchEnabled(true); }

void Phase3::Appreciation() { playRandomPraise(kPraise); }

// The burst starts at once and the spoken word follows 0.1 s later, through praise().
void Phase3::celebrateAt(Point point) {
    praise();
    burstAt(point);
}

void Phase3::phase_complet() {
    // One open task is enough to wait another second: with five of the six done the count is 1.
    if (std::ranges::count(phase3_work_done_pro, false) > 0) return;
    pulseNextLevelItem(Pulse::upsideDown);
    addLevelBurst(this);
    // Without this the flags, which stay true, would start the celebration again every second.
    unschedule(&Phase3::phase_complet);
}

// A view that opened during the transition would leave the next level's panel dead.
void Phase3::onLeave() {
    unscheduleAll();
    globals().isPopupopen = false;
}

}  // namespace sunquill::repair
