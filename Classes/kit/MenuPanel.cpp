#include "Classes/kit/MenuPanel.h"

namespace sunquill {

bool StripMenu::touchBegan(const Touch& touch) {
    if (!TapOnlyMenu::touchBegan(touch)) return false;
    if (band_.firesAtTouchDown && band_.holds(touch.location)) {
        const Ref<MenuItem> item = selectedItem();
        item->activate();
    }
    return true;
}

bool StripMenu::firesOnRelease(const Touch& touch) const {
    constexpr float kTapTravel = 12;
    return band_.holds(touch.location) && isTap(touch.location.x, kTapTravel);
}

}  // namespace sunquill
