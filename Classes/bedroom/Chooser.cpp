#include "Classes/bedroom/Chooser.h"

#include "Classes/kit/MenuPanel.h"
#include "Classes/kit/Motions.h"
#include "engine/scene/ScrollView.h"

namespace sunquill::bedroom {
namespace {

constexpr int kItemCount = 8;
constexpr Opacity kDimmed = 150;
constexpr float kGoneX = -10000;

}  // namespace

void Chooser::build(Node* scene, const Layout& layout, const MenuItem::Callback& onItem,
                    const MenuItem::Callback& onButton) {
    layout_ = &layout;
    panel = addSprite(scene, "phase2_panel.png", {-600, 119}, {.z = 25});
    flyer_ = addSprite(scene, format(layout.lookPictures, 1), kParked, {.z = layout.flyerZ});

    const auto addMenu = [&](const char* picture, Point start, ButtonTag tag, int z) {
        return addButton(scene, picture, start, tag, onButton, z).menu;
    };
    nextMenu = addMenu("phase2_right.png", layout.nextStart, kNextTag, 30);
    previousMenu = addMenu("phase2_left.png", layout.previousStart, kPreviousTag, 30);
    doneMenu = addMenu("phase2_done-process.png", {-1400, 228}, kDoneTag, layout.doneZ);
    previousMenu->setOpacity(kDimmed);

    const auto items = numberedItems(layout.itemPictures, kItemCount, onItem);
    for (MenuItem* const item : items) item->setScale(layout.itemScale);
    itemMenu_ = MenuPanel::createWithArray(items);
    itemMenu_->alignHorizontally(layout.gap);
    strip_ = addNode(panel, ScrollView::create({590, 200}), {layout.viewX, -19})->container();
    strip_->setPosition({-1200, 0});
    addNode(strip_, itemMenu_, {layout.rowX, 100});
}

void Chooser::slideIn() {
    nextMenu->run(moveTo(0.7f, {869, 120}));
    previousMenu->run(moveTo(0.7f, {156, 118}));
    doneMenu->run(moveTo(0.7f, {813, 184}));
    panel->run(moveTo(0.7f, {516, 119}));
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
    strip_->run(moveTo(0.5f, {stripX, 0}));
    previousMenu->setOpacity(isFirstPage ? kDimmed : kOpaque);
    nextMenu->setOpacity(isLastPage ? kDimmed : kOpaque);
}

void Chooser::pick(MenuItem* item, Point finger) {
    chosen_ = item->tag();
    playEffect("tap button.mp3");
    item->run(squeeze(0.2f, 0.9f));
    flyer_->setPicture(format(layout_->lookPictures, chosen_));
    flyer_->setPosition(finger);
    flyer_->run(together(moveTo(0.3f, layout_->flyerTarget), scaleTo(0.5f, 1)));
    itemMenu_->setTouchEnabled(false);
}

void Chooser::landOn(Sprite* thing) {
    itemMenu_->setTouchEnabled(true);
    flyer_->stopAllActions();
    flyer_->setScale(0);
    thing->setPicture(flyer_->picture());
}

}  // namespace sunquill::bedroom
