/*
 * Lays the items out one window width apart and shows a page by moving the whole layer.
 * `moveToPage` and `slideTo` both go through `turnTo`, which records the page at once and has
 * `CHage_Tag` set it again from the strip's position after a wait.
 */
#include "Classes/kit/ScrollLayer.h"

#include "Classes/kit/ZYLScrollingMenuNew.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Levels.h"

namespace sunquill {
namespace {

constexpr float pageWidth = kWindowSize.width;
constexpr float kSlideSeconds = 0.3f;
constexpr Point kSlideInStart{-5700, 0};
constexpr Point kWaitingPlace{-1500, 0};

// Where the strip stands while it shows this page.
constexpr Point placeOf(int page) { return {static_cast<float>(1 - page) * pageWidth, 0}; }

}  // namespace

ScrollLayer::ScrollLayer(const std::vector<MenuItem*>& items)
    : stripMenu(addChild(ZYLScrollingMenuNew::createWithArray(items))) {
    Point place;
    for (MenuItem* const item : items) {
        item->setPosition(place);
        place.x += pageWidth;
    }
    if (globals().isScrollLayerFirstTime) {
        slideIn();
    } else {
        setPosition(kWaitingPlace);
    }
}

void ScrollLayer::slideIn() {
    // No taps during the entrance: the slide takes 1 second, and the timer goes off half a second
    // after it.
    stripMenu->setEnabled(false);
    scheduleOnce(&ScrollLayer::setTouchON, 1.5f);
    setPosition(kSlideInStart);
    run(moveTo(1, placeOf(1)));
}

void ScrollLayer::moveToPage(int page) { turnTo(page, 0, globals().RunningPhase == 1 ? 2 : 0.3f); }

void ScrollLayer::slideTo(int page) {
    playEffect("play button.mp3");
    turnTo(page, kSlideSeconds, kSlideSeconds);
}

void ScrollLayer::turnTo(int page, float seconds, float confirmWait) {
    globals().Which_Page = currentPage = page;
    run(moveTo(seconds, placeOf(page)));
    // This wait runs beside the move, not after it, so it must not be shorter than `seconds`.
    run(delay(confirmWait), call(this, &ScrollLayer::CHage_Tag));
}

void ScrollLayer::CHage_Tag() {
    for (int page = 1; page <= kLevelCount; ++page) {
        // Matches only a strip standing exactly at a page's place; otherwise `Which_Page` keeps
        // its value.
        if (position().x == placeOf(page).x) globals().Which_Page = page;
    }
}

}  // namespace sunquill
