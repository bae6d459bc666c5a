/*
 * Builds the pool scene and holds what its stages share: the welcome, the praise and the end of
 * the level. init() adds the parts from back to front, then leaves the spoken instructions to a
 * timer. Other files ask for praise through praiseAfter(), which ends in Appreciation().
 * checkCompletion() sets the timer for phase_Complete(), and once that has run the check answers
 * false.
 */
#include "Classes/pool/Phase1.h"

namespace sunquill::pool {

namespace {

// clang-format off
constexpr std::array<const char*, 16> kPraise{
    "AMAZING .mp3",     "AWESOME.mp3",     "BEAUTIFUL.mp3", nullptr,
    "GOING GREAT .mp3", "GOOD GOING .mp3", "GOOD JOB .mp3", "GREAT WORK .mp3",
    "LOVELY .mp3",      "PERFECT .mp3",    "SO GOOD .mp3",  "SUPERB .mp3",
    "VERY GOOD .mp3",   "VERY NICE .mp3",  "WONDERFUL.mp3", "WOW .mp3",
};
// clang-format on

}  // namespace

void Phase1::init() {
    open({"Phase1", &SceneSnapshotFlags::isPhase1});
    setTouchEnabled(true);
    addHintLayer();
    addSettingPanel();

    // From the back of the picture to its front.
    addSky();
    addGarden();
    addPool();
    addChairSpots();
    addUmbrellas();
    addChairs();
    addKids();
    addCleanUp();
    addToys();
    addTools();
    addPreviews();
    addForeground();
    addBurstLayer();

    scheduleOnce(&Phase1::welcome_Sound, 1.5f);
}

void Phase1::welcome_Sound() {
    playEffect("dustbin & bucket come in-out.mp3");
    playEffect("TIME TO CLEAN THE SWIMMING POOL AREA.mp3");
    playLater(2.5f, "PUT THE GARBAGE IN THE DUST BINN.mp3", 2.5f);
}

void Phase1::Appreciation() { playRandomPraise(kPraise); }

bool Phase1::checkCompletion() {
    const auto isServed = [](const Kid& kid) {
        return kid.kidSprayed && kid.kidDrank && kid.kidHasTowel;
    };
    // One child needs all three gifts. Spray for one and a drink for another do not add up.
    if (levelCompleted || std::ranges::none_of(kids, isServed)) return false;
    scheduleOnce(&Phase1::phase_Complete, 5);
    return true;
}

void Phase1::phase_Complete() {
    pulseNextLevelItem(Pulse::upsideDown);
    levelCompleted = true;
    playEffect("THANKS FOR ALL THE HELP .mp3");
    addLevelBurst(this);
}

}  // namespace sunquill::pool
