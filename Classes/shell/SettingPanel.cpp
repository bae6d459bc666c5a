/*
 * Builds a level's corner panel and moves its buttons. setSettingPanel creates the buttons at the
 * toggle's corner and placeLevelItems then moves the level buttons out of the way; fanOut spreads
 * the other four along the layout's step, and foldBack returns them. The four are disabled while
 * they travel: fanOut schedules their enabling and foldBack cancels it. The layout chosen at the
 * start sets the corner, direction and wait.
 */
#include "Classes/shell/SettingPanel.h"

#include "Classes/kit/Nodes.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Levels.h"
#include "Classes/shell/SoundSwitches.h"

namespace sunquill {
namespace {

struct Layout {
    Point corner;
    Point fanStep;  // from one button to the next, in widths and heights of a button
    // Seconds from the start of the fan until its buttons take clicks. Keep it no shorter than
    // kSlideSeconds, or they could be clicked while still moving.
    float enableWait;
};

// In the order of PanelLayout, whose value is the index in factsOf. The y axis points up, so a
// step of -1 goes down.
constexpr std::array<Layout, 4> kLayouts{{
    {{50, 718}, {0, -1}, 1},
    {{50, 718}, {1.1f, 0}, 2},
    {{974, 718}, {0, -1}, 1},
    {{974, 718}, {-1, 0}, 2},
}};

const Layout& factsOf(PanelLayout layout) { return kLayouts.at(static_cast<std::size_t>(layout)); }

constexpr float kGap = 10;
constexpr float kSlideSeconds = 1;

float widthOf(const Node* item) { return item->boundingBox().width; }

void slide(MenuItem* item, Point target, Ease ease) {
    // The toggle can be clicked again during a slide; without this the old move and the new one
    // would both pull at the item.
    item->stopAllActions();
    item->run(moveTo(kSlideSeconds, target, ease));
}

}  // namespace

void SettingPanel::setSettingPanel(bool showPrevious, bool showNext, PanelLayout layout) {
    if (globals().isPopupopen) return;
    panelLayout = layout;
    panelMenu = addNode(this, Menu::create(), {0, 0});

    using enum SettingPanelButton;
    panelItems[1] = homeItem = makeItem("Setting_2.png", home);
    panelItems[2] = makeItem("Setting_3.png", music);
    panelItems[3] = makeItem("Setting_4.png", voice);
    panelItems[4] = makeItem("Setting_5.png", snapshot);
    panelItems[0] = makeItem("Setting_1.png", SettingPanelButton::toggle);  // covers the four
    panelItems[2]->setNormalPicture(musicSwitchPicture());
    panelItems[3]->setNormalPicture(voiceSwitchPicture());

    if (showPrevious) {
        previousLevelItem = makeItem("Setting_back.png", previous);
        // Scale 0 hides the button but leaves the pointer set, so placeLevelItems still counts it
        // as present.
        if (globals().Which_Page == 1) previousLevelItem->setScale(0);
    }
    if (showNext) {
        nextLevelItem = makeItem("Setting_back.png", next);
        // Both level buttons use one picture; the negative width mirrors it for this one.
        nextLevelItem->setScale(-1, 1);
        if (globals().RunningPhase == kLevelCount) nextLevelItem->setScale(0);
    }
    // Comes after the scales are set, because the places depend on the buttons' scaled widths.
    placeLevelItems();
    DisabledPanel();
}

MenuItem* SettingPanel::makeItem(const std::string& picture, SettingPanelButton button) {
    MenuItem* const item = MenuItem::create(picture, this, &SettingPanel::ActionOnSettingPanel);
    item->setTag(static_cast<int>(button));
    return addNode(panelMenu, item, factsOf(panelLayout).corner);
}

// The level buttons stand where the fan does not go.
void SettingPanel::placeLevelItems() {
    const Point corner = toggleItem()->position();
    const float width = widthOf(toggleItem());
    const bool fansDown = factsOf(panelLayout).fanStep.x == 0;
    const float inwards = corner.x < kWindowCentre.x ? 1 : -1;

    if (fansDown) {
        Point place = corner + Point{inwards * (width + kGap), 0};
        // Places run from the corner inwards, so the order is swapped on the right to keep the
        // previous button to the left of the next one.
        for (MenuItem* const item : inwards > 0 ? std::array{previousLevelItem, nextLevelItem}
                                                : std::array{nextLevelItem, previousLevelItem}) {
            if (!item) continue;
            item->setPosition(place);
            place.x += inwards * (widthOf(item) + kGap);
        }
    } else if (previousLevelItem && nextLevelItem) {
        // With the corner at x 50 and a toggle 80 wide, previous goes to 150 and next to 970.
        previousLevelItem->setPosition(previousItemHome());
        nextLevelItem->setPosition(corner + Point{1000 - width, 0});
    } else if (MenuItem* const item = previousLevelItem ? previousLevelItem : nextLevelItem) {
        item->setPosition(corner - Point{0, width + kGap});
    }
}

Point SettingPanel::previousItemHome() const {
    return toggleItem()->position() + Point{180 - widthOf(toggleItem()), 0};
}

void SettingPanel::showMenu(bool visible) {
    if (panelMenu) panelMenu->setVisible(visible);
}

void SettingPanel::enableFan(bool enabled) {
    // Without a menu the entries of panelItems are null as well, so the loop must not run.
    if (!panelMenu) return;
    for (MenuItem* const item : fanItems()) item->setEnabled(enabled);
}

void SettingPanel::OpenSettingPanel() {
    if (!panelMenu) return;
    homeItem->setScale(1);
    fanOut();
}

void SettingPanel::fanOut() {
    const Layout& layout = factsOf(panelLayout);
    isPanelOpen = true;
    DisabledPanel();
    // A call still pending from an earlier opening would enable the buttons before this slide has
    // ended.
    unschedule(&SettingPanel::EnabledPanel);
    scheduleOnce(&SettingPanel::EnabledPanel, layout.enableWait);

    std::vector<MenuItem*> moved(fanItems().begin(), fanItems().end());
    // previousItemHome lies on the path of this fan, so the button moves along as the fifth item,
    // beyond snapshot.
    if (panelLayout == PanelLayout::leftCornerAcross && previousLevelItem) {
        moved.push_back(previousLevelItem);
    }
    float steps = 0;
    for (MenuItem* const item : moved) {
        const Rect box = item->boundingBox();
        const Point step{layout.fanStep.x * box.width, layout.fanStep.y * box.height};
        // The count rises before it is used, so the first button lands one step from the toggle,
        // not on it. At a width of 80 and a step of 1.1, the offsets are 88, 176, 264 and 352.
        slide(item, toggleItem()->position() + step * ++steps, Ease::backOut);
    }
}

void SettingPanel::foldBack() {
    // Otherwise the pending call would enable buttons that lie folded under the toggle.
    unschedule(&SettingPanel::EnabledPanel);
    isPanelOpen = false;
    DisabledPanel();
    for (MenuItem* const item : fanItems()) slide(item, toggleItem()->position(), Ease::linear);
    if (previousLevelItem) slide(previousLevelItem, previousItemHome(), Ease::linear);
}

}  // namespace sunquill
