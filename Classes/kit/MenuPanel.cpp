/*
 * Decides which touches on a scrolling strip count for its items, by the band and by the scroll
 * view around the menu.
 */
#include "Classes/kit/MenuPanel.h"

#include "Classes/kit/Motions.h"
#include "engine/scene/ScrollView.h"

namespace sunquill {

bool StripMenu::touchBegan(const Touch& touch) {
    if (!TapOnlyMenu::touchBegan(touch)) return false;
    if (band_.firesAtTouchDown && shows(touch.location)) {
        const Ref<MenuItem> item = selectedItem();
        item->activate();
    }
    return true;
}

bool StripMenu::firesOnRelease(const Touch& touch) const {
    constexpr float kTapTravel = 12;
    return shows(touch.location) && isTap(touch.location.x, kTapTravel);
}

bool StripMenu::shows(Point location) const {
    // The bounds are exclusive: in `kDecorationBand` a touch at y 230 is already out.
    if (!band_.holds(location)) return false;
    for (const Node* above = parent(); above; above = above->parent()) {
        if (dynamic_cast<const ScrollView*>(above)) {
            // The view's own rectangle is carried into world coordinates, where the touch is
            // compared with it.
            return above->worldTransform().apply(Rect::at({}, above->size())).contains(location);
        }
    }
    return true;
}

void pulseOnly(Node* chosen) {
    // The chosen item is among these, so its earlier pulse ends before a new one starts.
    for (const auto& item : chosen->parent()->children()) item->stopAllActions();
    chosen->run(pulse(0.7f, 0.9f));
}

}  // namespace sunquill
