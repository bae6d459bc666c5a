#include "Classes/kit/MenuPanel.h"

#include "Classes/kit/Motions.h"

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

void pulseOnly(Node* chosen) {
    for (const auto& item : chosen->parent()->children()) item->stopAllActions();
    chosen->run(pulse(0.7f, 0.9f));
}

}  // namespace sunquill
