/*
 * Lays out its items and follows a single finger over them. `touchBegan` claims a touch only if it
 * lands on an item in play, moves reselect, and the release fires the selected item. `selected_`
 * and `tracking_` are both cleared by `stopTracking`, however the gesture ends.
 */
#include "engine/scene/Menu.h"

#include <ranges>

#include "engine/core/Log.h"

namespace engine {

Menu::Menu(const std::vector<MenuItem*>& items) {
    setPosition(kWindowCentre);
    setTouchEnabled(true);
    for (MenuItem* const item : items) addChild(item);
}

void Menu::alignHorizontally(float gap) { align({1, 0}, gap); }

void Menu::alignVertically(float gap) { align({0, -1}, gap); }

void Menu::align(Point direction, float gap) {
    const auto lengthOf = [&](const Node& item) {
        // A mirrored item has a negative scale but still takes up room.
        return std::abs(direction.x != 0 ? item.size().width * item.scaleX()
                                         : item.size().height * item.scaleY());
    };
    // Starting at `-gap` offsets the one gap too many that the loop adds. Widths of 100 and 60
    // with a gap of 20 total 180, which puts the centres at -40 and 60.
    float total = -gap;
    for (const auto& item : children()) total += lengthOf(*item) + gap;

    float edge = -total / 2;
    for (const auto& item : children()) {
        item->setPosition(direction * (edge + lengthOf(*item) / 2));
        edge += lengthOf(*item) + gap;
    }
}

void Menu::setOpacity(Opacity opacity) {
    Layer::setOpacity(opacity);
    for (const auto& item : children()) item->setOpacity(opacity);
}

bool Menu::touchBegan(const Touch& touch) {
    if (tracking_) return false;
    select(itemAt(touch.location));
    tracking_ = selectedItem() != nullptr;
    return tracking_;
}

void Menu::touchMoved(const Touch& touch) {
    ENGINE_ASSERT(tracking_, "[Menu touchMoved] -- invalid state");
    select(itemAt(touch.location));
}

void Menu::touchEnded(const Touch& touch) {
    ENGINE_ASSERT(tracking_, "[Menu touchEnded] -- invalid state");
    // A finger that has kept still keeps its item, though that may have pulsed or slid from under
    // it.
    if (touch.location != touch.previousLocation) select(itemAt(touch.location));
    // Tracking ends before the callback runs, so the item is held here, or `stopTracking` would
    // lose it.
    const Ref<MenuItem> item = selected_;
    stopTracking();
    // The item may have been disabled, hidden or removed since it was selected, so it is checked
    // again.
    if (item && isInPlay(*item) && firesOnRelease(touch)) item->activate();
}

void Menu::touchCancelled(const Touch& /*touch*/) {
    ENGINE_ASSERT(tracking_, "[Menu touchCancelled] -- invalid state");
    stopTracking();
}

bool Menu::isInPlay(const MenuItem& item) const {
    // An item scaled to 0 has no inverse transform, so no touch can be mapped into it.
    return enabled_ && item.parent() == this && item.isEnabled() && item.isVisibleInScene() &&
           item.worldTransform().inverse();
}

// Where items overlap, the one drawn on top is the one meant.
MenuItem* Menu::itemAt(Point location) const {
    for (const auto& child : children() | std::views::reverse) {
        auto* const item = dynamic_cast<MenuItem*>(child.get());
        if (!item || !isInPlay(*item)) continue;
        // Testing in the item's own coordinates allows for its scale and rotation.
        if (Rect::at({}, item->size()).contains(item->toLocal(location))) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selected_.get()) return;
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (selected_) selected_->setSelected(true);
}

void Menu::stopTracking() {
    select(nullptr);
    tracking_ = false;
}

}  // namespace engine
