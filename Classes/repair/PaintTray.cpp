#include "Classes/repair/PaintTray.h"

#include "Classes/kit/MenuPanel.h"
#include "Classes/kit/Motions.h"
#include "engine/scene/ScrollView.h"

namespace sunquill {
namespace {

enum ArrowTag { kNextTag = 1001, kPreviousTag = 1002 };

}  // namespace

Action tapSqueeze() { return squeeze(0.5f, 0.9f); }

void clickArrows(const Menu* previous, const Menu* next) {
    for (const Menu* const arrow : {previous, next}) {
        if (arrow->opacity() == kOpaque) playEffect("tap button.mp3");
    }
}

void setArrowActive(Menu* arrow, bool active, Opacity dimmed) {
    arrow->setTouchEnabled(active);
    arrow->setOpacity(active ? kOpaque : dimmed);
}

PaintTray::PaintTray() {
    Sprite* const paintPanel = addSprite(this, "paint_view_panel.png", {497, 210});
    stripContainer = addNode(paintPanel, ScrollView::create({425, 180}), {90, -19})->container();

    const auto turnPage = callbackTo(this, &PaintTray::menu_Action_scrolling_move);
    stripNextMenu = addButton(this, "phase2_right.png", {759, 209}, kNextTag, turnPage).menu;
    stripPrevMenu = addButton(this, "phase2_left.png", {245, 204}, kPreviousTag, turnPage).menu;
}

void PaintTray::showStrip(const Strip& strip, const std::vector<MenuItem*>& items) {
    stripContainer->removeAllChildren();
    addNode(stripContainer, MenuPanel::createWithArray(items), {strip.rowX, 90})
        ->alignHorizontally(20);
    steps_ = strip.steps;
    page_ = 0;
    restX_ = strip.restX;
    stripContainer->stopAllActions();
    stripContainer->setPosition({-1000, 0});
    stripContainer->run(moveTo(strip.slideSeconds, {restX_, 0}));
    showArrows();
}

void PaintTray::menu_Action_scrolling_move(MenuItem* arrow) {
    clickArrows(stripPrevMenu, stripNextMenu);
    if (arrow->tag() == kNextTag) {
        restX_ -= steps_[page_];
        ++page_;
    } else {
        arrow->run(tapSqueeze());
        restX_ += steps_[lastPage() - page_];
        --page_;
    }
    stripContainer->run(moveTo(0.5f, {restX_, 0}));
    showArrows();
}

void PaintTray::showArrows() {
    setArrowActive(stripPrevMenu, page_ > 0);
    setArrowActive(stripNextMenu, page_ < lastPage());
}

}  // namespace sunquill
