/*
 * Shows one strip of menu items at a time and pages through it by sliding its container sideways.
 * showStrip takes over the items, the step table and the resting x, and sends the strip in from
 * the left. After that, both arrows share one callback, which tells them apart by tag, moves the
 * resting x by one step and slides the container there. Every change ends in showArrows, because
 * the page limits there go with the range of the step table.
 */
#include "Classes/repair/PaintTray.h"

#include "Classes/kit/MenuPanel.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/Paging.h"

namespace sunquill::repair {
namespace {

enum ArrowTag { kNextTag = 1001, kPreviousTag = 1002 };

}  // namespace

Action tapSqueeze() { return squeeze(0.5f, 0.9f); }

void clickArrows(const Menu* previous, const Menu* next) {
    for (const Menu* const arrow : {previous, next}) {
        if (isLit(arrow)) playEffect("tap button.mp3");
    }
}

PaintTray::PaintTray() {
    Sprite* const paintPanel = addSprite(this, "paint_view_panel.png", {497, 210});
    stripContainer = addStripView(paintPanel, {425, 180}, {90, -19});

    const auto turnPage = callbackTo(this, &PaintTray::menu_Action_scrolling_move);
    stripNextMenu = addButton(this, "phase2_right.png", {759, 209}, kNextTag, turnPage).menu;
    stripPrevMenu = addButton(this, "phase2_left.png", {245, 204}, kPreviousTag, turnPage).menu;
}

void PaintTray::showStrip(const Strip& strip, const std::vector<MenuItem*>& items) {
    stripContainer->removeAllChildren();
    addNode(stripContainer, MenuPanel::createWithArray(items), {strip.rowX, 90})
        ->alignHorizontally(20);
    // This is a view, not a copy, so the caller's table has to outlive the strip.
    stripSteps = strip.steps;
    stripPage = 0;
    stripRestX = strip.restX;
    // A slide still running from the strip before would otherwise go on moving the container.
    stripContainer->stopAllActions();
    stripContainer->setPosition({-1000, 0});
    stripContainer->run(moveTo(strip.slideSeconds, {stripRestX, 0}));
    showArrows();
}

void PaintTray::menu_Action_scrolling_move(MenuItem* arrow) {
    // This comes before the page changes, so the clicks match the arrows as they were when tapped.
    clickArrows(stripPrevMenu, stripNextMenu);
    if (arrow->tag() == kNextTag) {
        // The index is in range only below lastPage(), which is also the condition for the next
        // arrow.
        stripRestX -= stripSteps[stripPage];
        ++stripPage;
    } else {
        arrow->run(tapSqueeze());
        // Going back reads the table from its start again. With three steps the pages are 0 to 3:
        // leaving page 3 uses steps[0], leaving page 1 uses steps[2]. A turn right from page 0 and
        // back therefore ends where it began only if those two are equal.
        stripRestX += stripSteps[lastPage() - stripPage];
        --stripPage;
    }
    turnStripTo(stripContainer, {stripRestX, 0});
    showArrows();
}

void PaintTray::showArrows() {
    setArrowActive(stripPrevMenu, stripPage > 0);
    // With n steps there are n + 1 pages, so an empty table gives page 0 alone and neither arrow
    // is active.
    setArrowActive(stripNextMenu, stripPage < lastPage());
}

}  // namespace sunquill::repair
