/*
 * Carries out clicks on the panel. ActionOnSettingPanel is the callback of all the items and picks
 * the action by the item's tag. Home and the level buttons leave through the level's leaveFor,
 * each behind a flag that stays set; the snapshot's flag is cleared by a timer. stepLevel writes
 * the new page and phase to the globals before it asks for the next scene.
 */
#include <algorithm>

#include "Classes/kit/LevelScene.h"
#include "Classes/kit/Motions.h"
#include "Classes/shell/LevelScreen.h"
#include "Classes/shell/Levels.h"
#include "Classes/shell/SettingPanel.h"
#include "Classes/shell/SoundSwitches.h"
#include "Classes/shell/demoClass.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"

namespace sunquill {

// The panel must already be a child of a LevelScene; with a parent of another type the cast throws
// std::bad_cast.
LevelScene& SettingPanel::level() const { return dynamic_cast<LevelScene&>(*parent()); }

void SettingPanel::ActionOnSettingPanel(MenuItem* item) {
    if (globals().isPopupopen) return;
    switch (static_cast<SettingPanelButton>(item->tag())) {
        case SettingPanelButton::toggle: return toggle();
        case SettingPanelButton::home: return goHome();
        case SettingPanelButton::music:
            // The switch is flipped first, because musicSwitchPicture reads the new state.
            toggleMusic();
            return item->setNormalPicture(musicSwitchPicture());
        case SettingPanelButton::voice:
            toggleVoice();
            return item->setNormalPicture(voiceSwitchPicture());
        case SettingPanelButton::snapshot: return takeSnapshot();
        case SettingPanelButton::previous:
            return stepLevel(-1, previousTapped, item, squeeze(0.1f, 0.9f));
        case SettingPanelButton::next:
            // The x scale stays negative throughout, or the mirrored button would turn round
            // during its bounce.
            return stepLevel(1, nextTapped, item,
                             sequence(scaleTo(0.1f, -0.9f, 0.9f), scaleTo(0.1f, -1, 1.1f)));
    }
}

// Also ends the pulse that a finished level has started on the home or the next-level button.
void SettingPanel::toggle() {
    const float width = globals().Phase3_enter ? 0.8f : 1;
    // A pulse left running would overwrite the scale set next.
    homeItem->stopAllActions();
    homeItem->setScale(width, 1);
    if (nextLevelItem) {
        nextLevelItem->stopAllActions();
        nextLevelItem->setScale(-width, 1);
        // The line before has just made the button visible again, so the last level has to hide it
        // once more.
        if (globals().RunningPhase == kLevelCount) nextLevelItem->setScale(0);
    }
    playEffect(PanelClickSound);
    isPanelOpen ? foldBack() : fanOut();
}

void SettingPanel::goHome() {
    // std::exchange sets the flag and returns its old value, so the first tap passes and later
    // ones stop here.
    if (std::exchange(homeTapped, true)) return;
    DisabledPanel();
    // Stopping comes before the click is played, or the click would be cut off too.
    stopAllEffects();
    playEffect(PanelClickSound);
    level().leaveFor(&LevelScreen::scene);
}

void SettingPanel::takeSnapshot() {
    if (std::exchange(snapshotBusy, true)) return;
    playEffect(PanelClickSound);
    // Scheduled before the saving, so the button comes back even when that fails.
    scheduleOnce(&SettingPanel::touch_mange, 3);
    if (savePictureOfLevel()) demoClass::Open_Share_Sheet();
}

// Draws the level at its full size, without its controls or the hint, between two frames.
bool SettingPanel::savePictureOfLevel() {
    if (!files().hasWritableFolder()) return false;  // the game keeps nothing
    LevelScene& subject = level();
    std::vector<Node*> controls;
    if (globals().snapshotFlags.any()) controls = subject.snapshotHiddenNodes();
    controls.push_back(subject.hintHand());
    controls.push_back(this);
    // Nodes that are already hidden are dropped as well, since the loop after the rendering shows
    // everything left in the list.
    std::erase_if(controls, [](const Node* node) { return !node || !node->isVisible(); });
    // ScaleMyView_Global may have squashed the scene, so its scale is kept here and put back after
    // the rendering.
    const Point scale{subject.scaleX(), subject.scaleY()};

    textures().purge();
    RenderTexture* const picture = RenderTexture::create(static_cast<int>(kWindowSize.width),
                                                         static_cast<int>(kWindowSize.height));
    for (Node* const control : controls) control->setVisible(false);
    subject.setScale(1);
    picture->render(subject);
    subject.setScale(scale.x, scale.y);
    for (Node* const control : controls) control->setVisible(true);

    return picture->saveAsPng(files().writablePath(kSavedPicture));
}

void SettingPanel::stepLevel(int step, bool& tapped, MenuItem* item, Action bounce) {
    if (std::exchange(tapped, true)) return;
    Globals& state = globals();
    state.character = 0;
    const int wanted = state.Which_Page + step;
    // On page 1 a step of -1 wants 0 and is clamped to 1; the mismatch then ends the call before
    // anything else happens. The same holds for a step beyond kLevelCount.
    state.Which_Page = std::clamp(wanted, 1, kLevelCount);
    if (state.Which_Page != wanted) return;

    // Stops the level's own timers before the departure begins.
    level().unscheduleAll();
    item->run(std::move(bounce));
    stopAllEffects();
    playEffect(PanelClickSound);
    DisabledPanel();

    state.RunningPhase = wanted;
    if (wanted == kMazeLevel) state.keyLevelValue = 1;
    level().leaveFor(&runningLevelScene);
}

}  // namespace sunquill
