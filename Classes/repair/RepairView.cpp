/*
 * Opens and closes a view by scaling its content layer between 0 and 1. growIn has to run first,
 * because it creates the layer that the other two use, and shrinkAway also needs the close button
 * to exist.
 */
#include "Classes/repair/RepairView.h"

#include "Classes/repair/Phase3.h"

namespace sunquill::repair {

// The cast throws std::bad_cast if the parent is not a Phase3.
Phase3& RepairView::room() const { return dynamic_cast<Phase3&>(*parent()); }

void RepairView::growIn(float seconds, Point shadePosition) {
    contentLayer = addNode(this, Layer::create(), {}, {.scale = 0});
    contentLayer->run(scaleTo(seconds, 1));
    addSprite(contentLayer, "bg-ipad.png", shadePosition, {.scale = 5});
    setTouchEnabled(true);
}

void RepairView::addCloseButton() {
    constexpr int kCloseTag = 501;
    closeButton = addButton(contentLayer, "phase3_close.png", {867, 646}, kCloseTag,
                            [this](MenuItem*) { close_Action(); });
}

void RepairView::shrinkAway(float seconds) {
    setTouchEnabled(false);
    closeButton.menu->setTouchEnabled(false);
    unscheduleAll();
    // Closing during the opening would otherwise leave two scalings at work on the layer.
    contentLayer->stopAllActions();
    contentLayer->run(scaleTo(seconds, 0));
}

}  // namespace sunquill::repair
