// The dressing room's three tabs, and the list of six that each one opens.

#include "Classes/bedroom/phase_2.h"
#include "Classes/kit/MenuPanel.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/Paging.h"

namespace sunquill::bedroom {
namespace {

constexpr int kItemCount = 6;

// The tabs' tags run on from the first, in the order of the categories.
enum ButtonTag { kUpTag = 50, kDownTag = 51, kFirstTabTag = 1000 };

struct ListLayout {
    const char* tabPicture;
    Point tab;
    const char* itemPictures;
    float listY;                             // in the container
    // Opening and paging back may stop at different heights: the aprons open at -200, but return
    // from the second page to -190.
    float openedY, firstPageY, secondPageY;  // of the container
};

// clang-format off
constexpr std::array<ListLayout, 3> kLists{{
    // tabPicture                       tab        itemPictures                list opened first second
    {"phase2_panel_dress-selected.png", {95, 490}, "phase2_dress0%d.png",      370, -370,  -370, 19},
    {"phase2_panel_arron.png",          {95, 360}, "phase2_aron-front0%d.png", 295, -200,  -190, 10},
    {"phase2_panel_shoes-selected.png", {95, 235}, "phase2_shoes0%d.png",      295, -200,  -190, 10},
}};
// clang-format on

const ListLayout& layoutOf(OutfitCategory category) {
    return kLists[static_cast<std::size_t>(category)];
}

}  // namespace

// Only the tabs and empty containers are made here. Each list stays null until its tab is first
// opened, so code that walks the wardrobes has to check for that.
void phase_2::addTabsAndLists() {
    leftPanel = addSprite(this, "phase2_panel_panel.png", {96, 365});
    listPanel = addSprite(this, "phase2_panel_panel.png", {249, 368}, {.z = 3, .scale = 0});

    const auto onTap = callbackTo(this, &phase_2::dress_up);
    upArrow = addButton(this, "phase_2_up.png", {250, 605}, kUpTag, onTap, 20);
    downArrow = addButton(this, "phase_2_down.png", {250, 133}, kDownTag, onTap, 20);
    // At scale 0 the arrows stay out of sight until openList, since there is no list to page
    // through yet.
    upArrow.item->setScale(0);
    downArrow.item->setScale(0);

    for (int index = 0; const ListLayout& layout : kLists) {
        const auto category = static_cast<OutfitCategory>(index);
        Wardrobe& each = wardrobe(category);
        // The category was taken from the index before it is raised here, so the tag matches it:
        // index 2 gives tag 1002, which dress_up turns back into category 2.
        each.tab =
            addButton(this, layout.tabPicture, layout.tab, kFirstTabTag + index++, onTap, 10).item;
        each.container = addStripView(listPanel, {100, 395}, {35, 80}, 1);
        // The saved choice counts as worn from the start, so a first tap on that item takes it
        // off.
        each.worn = outfitChoice(category);
    }
}

// Each call pulses the next tab. After the last one it unschedules itself, as another call would
// index past the end of wardrobes.
void phase_2::idle_Effect() {
    wardrobes[tabPulseStep].tab->run(squeeze(0.3f, 0.85f));
    if (++tabPulseStep == wardrobes.size()) unschedule(&phase_2::idle_Effect);
}

void phase_2::dress_up(MenuItem* item) {
    enableTabs(false);
    scheduleOnce(&phase_2::scroll_mange1, 1.2f);
    unschedule(&phase_2::idle_Effect);
    // Tabs have tags from 1000 up and the arrows 50 and 51, so a new button needs a tag below 1000
    // or it would be taken for a category.
    if (item->tag() >= kFirstTabTag) {
        openList(static_cast<OutfitCategory>(item->tag() - kFirstTabTag));
    } else {
        turnPage(item->tag() == kDownTag);
    }
}

void phase_2::openList(OutfitCategory category) {
    playEffect("tap button.mp3");
    // turnPage has no category of its own to go by, so it moves the container remembered here.
    openCategory = category;
    listPanel->setScale(1);
    upArrow.item->setScale(1);
    downArrow.item->setScale(1);
    showArrows(false);

    for (const Wardrobe& each : wardrobes) {
        each.tab->stopAllActions();
        each.container->stopAllActions();  // or a page that is still turning would come back
        // All containers are parked, the opened one too, which fillList then brings back. This
        // leaves just one list in view.
        each.container->setPosition(kParked);
    }
    wardrobe(category).tab->run(pulse(0.7f, 0.9f));
    fillList(category);
    scheduleOnce(&phase_2::panel_toch_mange, 1);
}

// Builds the list anew on every opening, so the items come without the scales and pulses of the
// last visit.
void phase_2::fillList(OutfitCategory category) {
    constexpr std::array kOnItem{&phase_2::dress_Panel_Touch, &phase_2::cap_Panel_Touch,
                                 &phase_2::shose_Panel_Touch};
    const ListLayout& layout = layoutOf(category);
    const auto onItem = callbackTo(this, kOnItem[static_cast<std::size_t>(category)]);

    Wardrobe& opened = wardrobe(category);
    // The old list goes with the container's children, so the list pointer must be replaced before
    // anything else uses it.
    opened.container->removeAllChildren();
    opened.list =
        MenuPanelPhase2::createWithArray(numberedItems(layout.itemPictures, kItemCount, onItem));
    opened.list->alignVertically(10);
    addNode(opened.container, opened.list, {53, layout.listY});
    // Starts high above its place and drops in within one second, the same time openList gives
    // panel_toch_mange.
    opened.container->setPosition({0, 1000});
    opened.container->run(moveTo(1, {0, layout.openedY}));
}

void phase_2::turnPage(bool toSecond) {
    playEffect("Other button.mp3");
    const ListLayout& layout = layoutOf(openCategory);
    const float y = toSecond ? layout.secondPageY : layout.firstPageY;
    turnStripTo(wardrobe(openCategory).container, {0, y});
    showArrows(toSecond);
}

// Just one arrow is active at a time: down on the first page, up on the second.
void phase_2::showArrows(bool onSecondPage) {
    setArrowActive(upArrow.menu, onSecondPage);
    setArrowActive(downArrow.menu, !onSecondPage);
}

void phase_2::enableTabs(bool enabled) {
    for (const Wardrobe& each : wardrobes) each.tab->setEnabled(enabled);
}

void phase_2::panel_toch_mange() {
    for (const Wardrobe& each : wardrobes) {
        // A list that has not been opened yet is null.
        if (each.list) each.list->setTouchEnabled(true);
    }
}

}  // namespace sunquill::bedroom
