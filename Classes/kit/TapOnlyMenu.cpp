/*
 * Notes the x at which a touch began and last moved, then hands the event on to `Menu`, so that
 * `isTap` can measure sideways travel.
 */
#include "Classes/kit/TapOnlyMenu.h"

namespace sunquill {

bool TapOnlyMenu::touchBegan(const Touch& touch) {
    beganX = touch.location.x;
    return Menu::touchBegan(touch);
}

void TapOnlyMenu::touchMoved(const Touch& touch) {
    movedX = touch.location.x;
    Menu::touchMoved(touch);
}

bool TapOnlyMenu::isTap(float endedX, float limit) const {
    if (lastMoveEndedAtStart()) return true;
    // Began at 100, moved to 130, lifted at 112: the travel is 12.
    return (movedX > beganX ? endedX - beganX : beganX - endedX) < limit;
}

}  // namespace sunquill
