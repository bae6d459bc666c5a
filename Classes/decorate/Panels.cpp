// The panel of categories, the panel of one category's items, and their arrows.

#include "Classes/decorate/Phase7.h"
#include "Classes/kit/MenuPanel.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/Paging.h"

namespace sunquill::decorate {
namespace {

// All four arrows share one callback, `menu_Action`, which tells them apart by these tags.
enum ArrowTag { kCategoryNext = 100, kCategoryBack = 101, kItemNext = 102, kItemBack = 103 };

constexpr ColumnPanel::Layout kCategoryList{{54, 270}, 30, -290};
constexpr float kSecondCategoryPageY = 130;

// The two arrows of a panel change together, so that one is lit and the other faint.
void light(Menu* arrow, Menu* insteadOf) {
    lightArrow(arrow, true);
    lightArrow(insteadOf, false, kFaintArrow);
}

// The arrow has then done its work, and the opposite one is lit.
void turnPage(Layer* container, float y, Menu* arrow, Menu* opposite) {
    // Asked before `light` dims the arrow. A category arrow gets here even when it is faint, and
    // then sets its page again without a sound.
    if (isLit(arrow)) playEffect("Other button.mp3");
    turnStripTo(container, {0, y});
    arrow->setTouchEnabled(false);
    light(opposite, arrow);
}

}  // namespace

// The item panel is filled with the beds from the start, but it and its arrows stay at scale 0
// until a category is tapped.
void Phase7::addPanels() {
    categoryPanel = addNode(this, ColumnPanel::create(), {954, 416});
    itemPanel = addNode(this, ColumnPanel::create(), {809, 414}, {.scale = 0});

    // `bed_Action` casts a button's tag straight to `DecorCategory`, so the pictures and tags must
    // run from 1 to 6 in the order of that enum.
    categoryButtons =
        numberedItems("Phase7_button%d.png", kCategoryCount, callbackTo(this, &Phase7::bed_Action));
    categoryContainer =
        categoryPanel->showList(MenuPanelPhase7::createWithArray(categoryButtons), kCategoryList);
    categoryNextArrow = addArrow("Phase7_next.png", {954, 182}, kCategoryNext);
    categoryBackArrow = addArrow("Phase7_back.png", {954, 649}, kCategoryBack);
    light(categoryNextArrow.menu, categoryBackArrow.menu);

    listItems();
    itemNextArrow = addArrow("Phase7_next.png", {808, 177}, kItemNext);
    itemBackArrow = addArrow("Phase7_back.png", {809, 648}, kItemBack);
    light(itemNextArrow.menu, itemBackArrow.menu);
    itemNextArrow.item->setScale(0);
    itemBackArrow.item->setScale(0);
}

Button Phase7::addArrow(const char* picture, Point position, int tag) {
    return addButton(this, picture, position, tag, callbackTo(this, &Phase7::menu_Action));
}

// The arrows are children of the scene, not of the panels, so hiding the panels would leave them
// in view. They have to be listed one by one.
std::vector<Node*> Phase7::snapshotHiddenNodes() const {
    return {categoryPanel,          itemPanel,          categoryNextArrow.menu,
            categoryBackArrow.menu, itemNextArrow.menu, itemBackArrow.menu};
}

// Each call takes the next button and wraps round: after index 5, (5 + 1) % 6 is 0 again.
void Phase7::idle_Effect() {
    categoryButtons[idleIndex]->run(squeeze(0.3f, 0.85f));
    idleIndex = (idleIndex + 1) % kCategoryCount;
}

// The order at the end matters: `listItems` reads `shownCategory`, and the arrows are reset only
// once the new list is in place.
void Phase7::bed_Action(MenuItem* button) {
    unschedule(&Phase7::idle_Effect);
    glanceAtChoice();
    hintLayer->HideHint();
    playEffect("tap button.mp3");
    scheduleOnce(&Phase7::idle_Hint, kIdleHintWait);
    pulseOnly(button);

    shownCategory = static_cast<DecorCategory>(button->tag());
    listItems();
    revealItemPanel();
}

// The category's row supplies both the pictures and the handler for a tap. `itemContainer` has to
// be renewed along with the list, because it is the strip that the item arrows move.
void Phase7::listItems() {
    const Category& category = factsOf(shownCategory);
    itemMenu = MenuPanelPhase7::createWithArray(
        numberedItems(category.itemPictures, kVariantCount, callbackTo(this, category.onItem)));
    itemContainer = itemPanel->showList(itemMenu, category.list);
}

// The arrows rest while the new list drops in.
void Phase7::revealItemPanel() {
    itemPanel->setScale(1);
    for (const Button& arrow : {itemNextArrow, itemBackArrow}) {
        arrow.item->setScale(1);
        arrow.menu->setTouchEnabled(false);
    }
    light(itemNextArrow.menu, itemBackArrow.menu);

    // Woken early by the last list's timer, the next arrow could turn the page before
    // `menuTouchOff` shuts off the way back.
    unschedule(&Phase7::Previous_Increment);
    // Until this fires, neither item arrow answers. Then only the next arrow does, since a new
    // list opens on its first page.
    scheduleOnce(&Phase7::menuTouchOff, 1);
}

// The item arrows take their heights from the category on show, as the lists differ in length: the
// second page is at 400 for beds but at 380 for floors.
void Phase7::menu_Action(MenuItem* arrow) {
    const Category& items = factsOf(shownCategory);
    switch (arrow->tag()) {
        case kCategoryNext:
            return turnCategoryPage(categoryNextArrow.menu, categoryBackArrow.menu,
                                    kSecondCategoryPageY);
        case kCategoryBack:
            return turnCategoryPage(categoryBackArrow.menu, categoryNextArrow.menu,
                                    kCategoryList.firstPageY);
        case kItemNext:
            return turnItemPage(itemNextArrow.menu, itemBackArrow.menu, items.secondPageY,
                                &Phase7::Next_Increment, 0.5f);
        case kItemBack:
            return turnItemPage(itemBackArrow.menu, itemNextArrow.menu, items.list.firstPageY,
                                &Phase7::Previous_Increment, 0.3f);
    }
}

// Unlike in the item panel, the opposite arrow answers at once.
void Phase7::turnCategoryPage(Menu* arrow, Menu* opposite, float y) {
    hintLayer->HideHint();
    turnPage(categoryContainer, y, arrow, opposite);
    opposite->setTouchEnabled(true);
}

// A faint arrow is ignored, so a page is not turned twice the same way. `turnPage` silences the
// arrow and lights its opposite, but the opposite answers only after `wait` seconds, which keeps a
// quick second tap from turning straight back.
void Phase7::turnItemPage(Menu* arrow, Menu* opposite, float y, void (Phase7::*wakeOpposite)(),
                          float wait) {
    if (!isLit(arrow)) return;
    hintLayer->HideHint();
    turnPage(itemContainer, y, arrow, opposite);
    scheduleOnce(wakeOpposite, wait);
}

void Phase7::menuTouchOff() {
    itemNextArrow.menu->setTouchEnabled(true);
    itemBackArrow.menu->setTouchEnabled(false);
}

void Phase7::Next_Increment() { itemBackArrow.menu->setTouchEnabled(true); }

void Phase7::Previous_Increment() { itemNextArrow.menu->setTouchEnabled(true); }

}  // namespace sunquill::decorate
