#pragma once

#include <array>

#include "Classes/kit/Engine.h"

namespace sunquill {

class LevelScene;

// Which corner the panel stands in, and which way its buttons fan out.
enum class PanelLayout { leftCornerDown, leftCornerAcross, rightCornerDown, rightCornerAcross };

// The tags of the panel's items.
enum class SettingPanelButton { toggle = 1000, home, music, voice, snapshot, previous, next };

// The corner panel of every level: a toggle that fans out home, music, voice and snapshot
// buttons, and the buttons to the neighbouring levels. Its parent is the level.
class SettingPanel : public Layer {
public:
    static SettingPanel* create() { return make<SettingPanel>(); }

    // Builds the buttons, once. While `isPopupopen` is set it builds none and the panel is inert.
    void setSettingPanel(bool showPrevious, bool showNext, PanelLayout layout);

    // While the player drags something.
    void HideSettingPanel() { showMenu(false); }
    void ShowSettingPanel() { showMenu(true); }

    // Fans the buttons out, without a click.
    void OpenSettingPanel();

    // These two concern the four buttons that fan out.
    void DisabledPanel() { enableFan(false); }
    void EnabledPanel() { enableFan(true); }

    std::array<MenuItem*, 5> panelItems{};  // the toggle, home, music, voice, snapshot
    MenuItem* homeItem = nullptr;
    MenuItem* previousLevelItem = nullptr;
    MenuItem* nextLevelItem = nullptr;
    Menu* panelMenu = nullptr;

private:
    // SettingPanel.cpp: building, opening and closing.
    MenuItem* toggleItem() const { return panelItems[0]; }
    std::span<MenuItem* const> fanItems() const { return std::span(panelItems).subspan(1); }
    MenuItem* makeItem(const std::string& picture, SettingPanelButton button);
    void placeLevelItems();
    Point previousItemHome() const;
    void showMenu(bool visible);
    void enableFan(bool enabled);
    void fanOut();
    void foldBack();

    // SettingPanelActions.cpp: what the buttons do.
    void ActionOnSettingPanel(MenuItem* item);
    void toggle();
    void goHome();
    void takeSnapshot();
    bool savePictureOfLevel();
    void touch_mange() { snapshotBusy = false; }  // another snapshot may be taken
    void stepLevel(int step, bool& tapped, MenuItem* item, Action bounce);
    LevelScene& level() const;

    PanelLayout panelLayout = PanelLayout::leftCornerAcross;
    bool isPanelOpen = false;
    bool snapshotBusy = false;  // one was taken less than 3 s ago

    // Each button that leaves the level acts once.
    bool homeTapped = false;
    bool nextTapped = false;
    bool previousTapped = false;
};

}  // namespace sunquill
