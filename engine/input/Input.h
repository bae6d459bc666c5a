#pragma once

#include <vector>

#include "engine/core/Services.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

// What the player does. The host reports it at any time between frames, in design pixels, and the
// director delivers it at the start of the next frame.
class Input {
public:
    void touchDown(int finger, Point location);
    // The game counts moves, so a finger's moves are merged to one a frame.
    void touchMove(int finger, Point location);
    void touchUp(int finger, Point location);
    void touchCancel(int finger);
    void backKey();

    // While this is off, as it is at first, a finger that lands beside another is ignored.
    void setMultiTouch(bool on) { multiTouch_ = on; }

    // The fingers whose gestures are being delivered, the earliest first.
    Touches activeTouches() const { return active_; }

    // For layers.
    TouchDispatcher& touchDispatcher() { return dispatcher_; }
    void addBackKeyListener(Layer& layer) { backKeyListeners_.push_back(&layer); }
    void removeBackKeyListener(Layer& layer) { std::erase(backKeyListeners_, &layer); }

    // For the director: delivers the oldest report, and tells whether there was one.
    bool deliverNext();
    // Drops what has not been delivered, and forgets the fingers that are down.
    void discard();
    // Drops what has not been delivered, and ends each gesture as cancelled.
    void cancelGestures();

private:
    struct Report {
        enum class Kind { down, move, up, cancel, backKey } kind;
        int finger = 0;
        Point location;
    };

    std::vector<Touch>::iterator findActive(int finger);
    void deliverDown(const Report& report);
    void deliverMoves(const Report& first);
    void deliverEnd(const Report& report);
    void deliverBackKey();

    std::vector<Report> reports_;
    std::vector<Touch> active_;
    bool multiTouch_ = false;
    TouchDispatcher dispatcher_;
    std::vector<Layer*> backKeyListeners_;
};

inline Input& input() { return service<Input>(); }

}  // namespace engine
