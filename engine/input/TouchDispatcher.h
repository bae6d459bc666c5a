#pragma once

#include <memory>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Layer;

// How a layer wants its touches.
struct TouchRouting {
    bool oneByOne = false;  // such a layer is asked first, and may claim a touch
    int priority = 0;       // the lowest number is asked first
    bool swallows = false;  // nobody else hears of a touch that it has claimed
};

// Hands each gesture to the layers that were listening when it began.
class TouchDispatcher {
public:
    void add(Layer& layer, TouchRouting routing);
    void remove(const Layer& layer);

    void began(const Touch& touch);
    void moved(Touches touches);
    void ended(const Touch& touch);
    void cancelled(const Touch& touch);

    // Nobody hears any more of the gestures under way.
    void forgetGestures();

private:
    struct Listener {
        Layer* layer;  // null once removed
        TouchRouting routing;
        std::vector<int> fingers;  // whose gestures it follows
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void finish(const Touch& touch, void (Layer::*oneByOne)(const Touch&),
                void (Layer::*allAtOnce)(Touches));

    // In the order of asking. Dispatch walks a copy, since handlers add and remove listeners.
    Listeners listeners_;
};

}  // namespace engine
