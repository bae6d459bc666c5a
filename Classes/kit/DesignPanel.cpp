/*
 * Builds a panel beyond the left side of the screen and slides it in, while the strip of designs
 * inside makes a slide of its own. Both arrows change one page number, which picks the strip's
 * resting place and decides which arrow is lit and which takes touches. Leaving bars the designs
 * for good and moves panel and strip out together.
 */
#include "Classes/kit/DesignPanel.h"

#include "Classes/kit/Paging.h"

namespace sunquill {
namespace {

constexpr Point kOpenAt{518, 131};

enum ButtonTag { kNextTag = 100, kPreviousTag = 101, kDoneTag = 102 };

}  // namespace

DesignPanel::DesignPanel(Setup setup) : panelSetup(std::move(setup)) {
    setSize(addSprite(this, "Phase1_panel.png", {}, {.anchor = Point{}})->size());
    // With the picture's size as its own, the node is placed by the picture's middle.
    setAnchor({0.5f, 0.5f});
    setPosition({kOffScreenX, kOpenAt.y});
    run(moveTo(panelSetup.panelSeconds, kOpenAt));
    addButtons();
    addStrip();
}

void DesignPanel::addButtons() {
    addButton(this, "Phase1_done.png", {528, 179}, kDoneTag, [this](MenuItem*) {
        playEffect("Other button.mp3");
        panelSetup.onDone();
    }).item->setScale(panelSetup.doneScale);

    const auto turn = [this](MenuItem* arrow) { turnPage(arrow->tag() == kNextTag ? 1 : -1); };
    nextPageMenu = addButton(this, "Phase1_right.png", {567, 100}, kNextTag, turn).menu;
    previousPageMenu =
        addButton(this, panelSetup.previousPicture, {44, 99}, kPreviousTag, turn).menu;
    lightArrow(previousPageMenu, false, kFaintArrow);
}

void DesignPanel::addStrip() {
    designMenu = MenuPanel::createWithArray(
        numberedItems(panelSetup.buttonPictures, kDesignCount, panelSetup.onDesign));
    designMenu->alignHorizontally(panelSetup.gap);

    designContainer = addStripView(this, {430, 450}, {100, -100});
    addNode(designContainer, designMenu, {panelSetup.rowX, 200});
    designContainer->setPosition({-1000, 0});
    designContainer->run(moveTo(panelSetup.stripSeconds, {0, 0}));
}

void DesignPanel::turnPage(int step) {
    // On page 0 the previous arrow asks for page -1, which is turned away below.
    const int page = designPage + step;
    const bool exists = page >= 0 && page < kPageCount;
    if (exists || panelSetup.dimArrowClicks) playEffect(panelSetup.arrowSound);
    if (!exists) return;

    designPage = page;
    turnStripTo(designContainer, {panelSetup.pageX[page], 0});
    const bool isFirst = page == 0;
    const bool isLast = page == kPageCount - 1;
    lightArrow(previousPageMenu, !isFirst, kFaintArrow);
    lightArrow(nextPageMenu, !isLast, kFaintArrow);

    // The arrow just used rests for a moment in the middle, and at an end until the other is used.
    nextPageMenu->setTouchEnabled(step < 0);
    previousPageMenu->setTouchEnabled(step > 0);
    if (isFirst || isLast) return;
    // Going from page 0 to 1 bars the next arrow, and Next_Increment frees it after the rest.
    scheduleOnce(step > 0 ? &DesignPanel::Next_Increment : &DesignPanel::Previous_Increment,
                 panelSetup.arrowRestSeconds);
}

void DesignPanel::slideOut(float seconds, float x) {
    // The flag comes first, because setDesignsEnabled reads it to refuse any later request to
    // enable.
    isLeaving = true;
    setDesignsEnabled(false);
    run(moveTo(seconds, {x, kOpenAt.y}));
    designContainer->run(moveTo(seconds, {x, 0}));
}

}  // namespace sunquill
