#pragma once

#include <algorithm>

#include "Classes/kit/Nodes.h"
#include "Classes/kit/Search.h"

namespace sunquill::pool {

// Something that a finger carries from where it lies to where it belongs.
struct Draggable {
    Sprite* sprite = nullptr;   // as it lies
    Sprite* dragged = nullptr;  // as it is carried; may be the same sprite
    bool enabled = true;        // can be picked up
    bool held = false;          // goes home if the finger is lifted now
    bool delivered = false;

    // Gives the sprite to carry, above everything that lies about.
    Sprite* lift() const {
        constexpr int kCarriedZ = 10;
        if (dragged != sprite) {
            park(sprite);
            dragged->setScale(1);
        }
        dragged->setZOrder(kCarriedZ);
        return dragged;
    }

    void putBack(Point home) {
        held = false;
        park(dragged);
        showAt(sprite, home);
    }

    // Delivered stays delivered: no pulse that is still running may show it again.
    void deliver() {
        held = enabled = false;
        delivered = true;
        sprite->stopAllActions();
        park(dragged);
    }
};

// Takes hold of the first thing that can be picked up at the point, if any.
template <class Things>
auto* pickUp(Things& things, Point point) {
    auto* const thing = firstOf(
        things, [=](const Draggable& it) { return it.enabled && isTouched(it.sprite, point); });
    if (thing) {
        playEffect("tap button.mp3");
        thing->held = true;
    }
    return thing;
}

template <class Things>
auto* heldOne(Things& things) {
    return firstOf(things, &Draggable::held);
}

template <class Things>
bool allDelivered(const Things& things) {
    return std::ranges::all_of(things, &Draggable::delivered);
}

}  // namespace sunquill::pool
