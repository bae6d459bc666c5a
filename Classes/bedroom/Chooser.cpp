/*
 * Builds a sliding tray of numbered looks and flies the picked one onto a sprite in the room. The
 * scene calls build first, which puts the parts out of view, then slideIn, and slideOut when the
 * choice is over. Taps go to the callbacks given to build, and the scene answers them with turnTo
 * or pick. A pick locks the row of items until the scene calls landOn, so the two must come in
 * pairs.
 */
#include "Classes/bedroom/Chooser.h"

#include "Classes/kit/MenuPanel.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/Paging.h"
#include "Classes/kit/Previews.h"

namespace sunquill::bedroom {
namespace {

constexpr int kItemCount = 8;
constexpr float kGoneX = -10000;

}  // namespace

void Chooser::build(Node* scene, const Layout& layout, const MenuItem::Callback& onItem,
                    const MenuItem::Callback& onButton) {
    // Only the address is kept and pick reads it later, so the layout must outlive the chooser, as
    // a namespace constant does.
    layout_ = &layout;
    panel = addSprite(scene, "phase2_panel.png", {-600, 119}, {.z = 25});
    flyer_ = addSprite(scene, format(layout.lookPictures, 1), kParked, {.z = layout.flyerZ});

    const auto addMenu = [&](const char* picture, Point start, ButtonTag tag, int z) {
        return addButton(scene, picture, start, tag, onButton, z).menu;
    };
    nextMenu = addMenu("phase2_right.png", layout.nextStart, kNextTag, 30);
    previousMenu = addMenu("phase2_left.png", layout.previousStart, kPreviousTag, 30);
    doneMenu = addMenu("phase2_done-process.png", {-1400, 228}, kDoneTag, layout.doneZ);
    // The strip opens on its first page, where there is nothing to go back to.
    lightArrow(previousMenu, false);

    const auto items = numberedItems(layout.itemPictures, kItemCount, onItem);
    for (MenuItem* const item : items) item->setScale(layout.itemScale);
    itemMenu_ = MenuPanel::createWithArray(items);
    itemMenu_->alignHorizontally(layout.gap);
    strip_ = addStripView(panel, {590, 200}, {layout.viewX, -19});
    strip_->setPosition({-1200, 0});
    addNode(strip_, itemMenu_, {layout.rowX, 100});
}

void Chooser::slideIn() {
    nextMenu->run(moveTo(0.7f, {869, 120}));
    previousMenu->run(moveTo(0.7f, {156, 118}));
    doneMenu->run(moveTo(0.7f, {813, 184}));
    panel->run(moveTo(0.7f, {516, 119}));
    // Relative to the tray, which carries the strip along. It takes 1 second against the tray's
    // 0.7, so the items settle last.
    strip_->run(moveTo(1, {0, 0}));
}

void Chooser::slideOut(float seconds) {
    nextMenu->run(moveTo(seconds, {kGoneX, 220}));
    previousMenu->run(moveTo(seconds, {kGoneX, 218}));
    doneMenu->run(moveTo(seconds, {kGoneX, 280}));
    panel->run(moveTo(seconds, {kGoneX, 280}));
    strip_->run(moveTo(seconds, {kGoneX, 0}));
}

void Chooser::turnTo(float stripX, bool isFirstPage, bool isLastPage) {
    turnStripTo(strip_, {stripX, 0});
    lightArrow(previousMenu, !isFirstPage);
    lightArrow(nextMenu, !isLastPage);
}

void Chooser::pick(MenuItem* item, Point finger) {
    chosen_ = item->tag();
    playEffect("tap button.mp3");
    item->run(squeeze(0.2f, 0.9f));
    // The tag is the number in the picture name: with the bed's layout, tag 3 launches
    // phase2_img_bed-03.png.
    launchPreview(flyer_, format(layout_->lookPictures, chosen_), finger,
                  flyTo(layout_->flyerTarget, 0.3f, 0.5f));
    itemMenu_->setTouchEnabled(false);
}

// Copies the picture from the flyer, so the thing shows just what flew, whatever the layout's file
// names are.
void Chooser::landOn(Sprite* thing) {
    itemMenu_->setTouchEnabled(true);
    vanish(flyer_);
    thing->setPicture(flyer_->picture());
}

}  // namespace sunquill::bedroom
