/*
 * Gives levels their common opening, layers and ways out. Opening sets the scene's flag, reports
 * the screen and lets the back key work after a wait. Leaving, by the back key or by a reload,
 * passes through markLeft, whose flag lets only the first request through.
 */
#include "Classes/kit/LevelScene.h"

#include "Classes/kit/SoundAction.h"
#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/LevelScreen.h"
#include "Classes/shell/RoundFadeTransition.h"
#include "Classes/shell/demoClass.h"
#include "engine/scene/FadeTransition.h"

namespace sunquill {

void LevelScene::open(const Opening& opening) {
    demoClass::ZYLPromotion_HideMoreButton();
    globals().snapshotFlags = SceneSnapshotFlags::only(opening.flag);
    scheduleOnce(&LevelScene::key_back_stop, opening.backKeyWait);
    GoogleAnalytics::sendScreen(std::string("sunquill_") + opening.name);
}

// Must run before carry or pulseNextLevelItem, which use the panel without a null check.
void LevelScene::addSettingPanel(int z) {
    settingPanel = addChild(SettingPanel::create(), z);
    settingPanel->setSettingPanel(true, true, PanelLayout::leftCornerAcross);
}

void LevelScene::addHintLayer(int z) { hintLayer = addChild(HintAnimation::create(), z); }

void LevelScene::addBurstLayer(int z) { burstLayer = addChild(ParticleSetup::create(), z); }

void LevelScene::pulseNextLevelItem(Pulse style) {
    if (!settingPanel->nextLevelItem) return;
    // The item is the back button's picture, mirrored.
    const float up = style == Pulse::upright ? 1 : -1;
    // The x scale stays negative to keep the picture mirrored, and an `up` of -1 also turns it
    // upside down.
    settingPanel->nextLevelItem->run(
        forever(scaleTo(0.3f, -0.85f, 0.85f * up), scaleTo(0.3f, -1, up)));
}

void LevelScene::carry(Node* thing, Point offset) {
    thing->setPosition(touchPoint + offset);
    settingPanel->HideSettingPanel();
}

void LevelScene::playLater(float wait, const char* sound, float seconds) {
    run(delay(wait), SoundAction::create(sound, seconds));
}

void LevelScene::key_back_stop() { setBackKeyEnabled(true); }

void LevelScene::keyBackClicked() {
    setBackKeyEnabled(false);
    stopAllEffects();
    leaveFor(&LevelScreen::scene);
}

void LevelScene::leaveFor(Scene* (*build)()) {
    // Tested before build() runs, so that a second request does not construct another scene.
    if (left_) return;
    markLeft();
    roundFadeTo(build());
}

void LevelScene::reload(Scene* (*build)(), float blackFadeSeconds) {
    if (left_) return;
    markLeft();
    Scene* const next = build();
    director().replaceScene(blackFadeSeconds > 0 ? FadeTransition::create(blackFadeSeconds, next)
                                                 : next);
}

void LevelScene::markLeft() {
    // The flag is set before onLeave runs, so a request to leave made from there does nothing.
    if (std::exchange(left_, true)) return;
    onLeave();
    (parent() ? parent() : this)->dismiss();
}

}  // namespace sunquill
