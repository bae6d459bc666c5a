/*
 * Decides who follows a finger when it lands and keeps to that until it lifts. `began` notes the
 * finger in each listener that takes it, `moved` passes on only noted fingers, and `finish`
 * strikes the note and makes the last call. Hence a layer added in mid-gesture hears nothing of
 * it, and a one-by-one layer that refused a touch gets neither its moves nor its end.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Layer.h"

namespace engine {

void TouchDispatcher::add(Layer& layer, TouchRouting routing) {
    const auto rankOf = [](const auto& listener) {
        // False sorts before true, so a one-by-one layer with priority 5 comes ahead of another
        // kind with priority -1.
        return std::pair(!listener->routing.oneByOne, listener->routing.priority);
    };
    auto listener = std::make_shared<Listener>(Listener{&layer, routing});
    // In front of its equals: the latest to register is asked first.
    const auto place = std::ranges::lower_bound(listeners_, rankOf(listener), {}, rankOf);
    listeners_.insert(place, std::move(listener));
}

void TouchDispatcher::remove(const Layer& layer) {
    const auto found = std::ranges::find(listeners_, &layer, &Listener::layer);
    if (found == listeners_.end()) return;
    (*found)->layer = nullptr;
    // A walk under way still holds the listener through its copy, so the null layer is what keeps
    // it from being called.
    listeners_.erase(found);
}

void TouchDispatcher::began(const Touch& touch) {
    for (const auto& listener : Listeners(listeners_)) {
        if (!listener->layer) continue;
        if (!listener->routing.oneByOne) {
            listener->fingers.push_back(touch.finger);
            listener->layer->touchesBegan({&touch, 1});
        } else if (listener->layer->touchBegan(touch)) {
            listener->fingers.push_back(touch.finger);
            // Later listeners do not note the finger, so its moves and end pass them by too.
            if (listener->routing.swallows) return;
        }
    }
}

void TouchDispatcher::moved(Touches touches) {
    for (const auto& listener : Listeners(listeners_)) {
        std::vector<Touch> followed;
        std::ranges::copy_if(touches, std::back_inserter(followed), [&](const Touch& touch) {
            return std::ranges::count(listener->fingers, touch.finger) > 0;
        });
        if (listener->routing.oneByOne) {
            for (const Touch& touch : followed) {
                // Checked for each touch, as the handler of the one before may have removed the
                // layer.
                if (listener->layer) listener->layer->touchMoved(touch);
            }
        } else if (listener->layer && !followed.empty()) {
            listener->layer->touchesMoved(followed);
        }
    }
}

void TouchDispatcher::ended(const Touch& touch) {
    finish(touch, &Layer::touchEnded, &Layer::touchesEnded);
}

void TouchDispatcher::cancelled(const Touch& touch) {
    finish(touch, &Layer::touchCancelled, &Layer::touchesCancelled);
}

void TouchDispatcher::forgetGestures() {
    for (const auto& listener : Listeners(listeners_)) {
        if (!listener->layer || listener->fingers.empty()) continue;
        listener->fingers.clear();
        listener->layer->onTouchesCutOff();
    }
}

void TouchDispatcher::finish(const Touch& touch, void (Layer::*oneByOne)(const Touch&),
                             void (Layer::*allAtOnce)(Touches)) {
    for (const auto& listener : Listeners(listeners_)) {
        // `erase` tells how many notes it struck; 0 means that this listener does not follow the
        // finger.
        if (!listener->layer || std::erase(listener->fingers, touch.finger) == 0) continue;
        if (listener->routing.oneByOne) {
            (listener->layer->*oneByOne)(touch);
        } else {
            (listener->layer->*allAtOnce)({&touch, 1});
        }
    }
}

}  // namespace engine
