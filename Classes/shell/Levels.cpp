/*
 * Maps level numbers to scenes and prepares the shared state for them. The level screen sets
 * `RunningPhase` itself and asks for the scene, while launchLevel does the whole job: it silences
 * the running scene, resets progress, sets the level and fades over.
 */
#include "Classes/shell/Levels.h"

#include <array>

#include "Classes/beach/Phase4.h"
#include "Classes/bedroom/phase_2.h"
#include "Classes/checkin/Phase_6.h"
#include "Classes/decorate/Phase7.h"
#include "Classes/firstaid/Phase8.h"
#include "Classes/maze/phase5.h"
#include "Classes/pool/Phase1.h"
#include "Classes/repair/Phase3.h"
#include "Classes/shell/RoundFadeTransition.h"

namespace sunquill {
namespace {

// In level order: level n is entry n - 1, and at() throws for a number outside 1 to 8.
constexpr std::array<Scene* (*)(), kLevelCount> kLevels{
    &pool::Phase1::scene,     &bedroom::phase_2::scene, &repair::Phase3::scene,
    &beach::Phase4::scene,    &maze::phase5::scene,     &checkin::Phase_6::scene,
    &decorate::Phase7::scene, &firstaid::Phase8::scene};

// The level screen is only ever reached by leaving, so whatever runs now must not act again.
void abandonRunningScene() {
    Scene* const scene = director().runningScene();
    if (!scene) return;
    for (const auto& layer : scene->children()) {
        // Stops the timers of every layer, whereas only a LevelScene can also be marked as left.
        layer->unscheduleAll();
        if (auto* const level = dynamic_cast<LevelScene*>(layer.get())) level->markLeft();
    }
}

}  // namespace

Scene* runningLevelScene() {
    globals().Phase3_enter = false;
    return kLevels.at(globals().RunningPhase - 1)();
}

void resetLevelProgress() {
    Globals& state = globals();
    state.Phase3_enter = false;
    state.character = 0;
    state.keyLevelValue = 1;
    state.phase_6complet = false;
}

void launchLevel(int level) {
    abandonRunningScene();
    resetLevelProgress();
    Globals& state = globals();
    state.isMainScreen = false;
    // The next level screen then opens at this level's page.
    state.isScrollLayerFirstTime = false;
    state.touchManage = true;
    // Needed before runningLevelScene, which reads `RunningPhase`.
    state.RunningPhase = state.Which_Page = level;
    roundFadeTo(runningLevelScene());
}

}  // namespace sunquill
