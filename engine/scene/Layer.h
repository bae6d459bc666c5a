#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

// A node of the window's size that can listen to touches and to the back key. It hears them while
// they are switched on and it is on stage.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer() { coverWindow(); }

    bool isTouchEnabled() const { return touchEnabled_; }
    // Switched off in mid-gesture, the layer hears no more of that gesture.
    void setTouchEnabled(bool enabled);

    void setBackKeyEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

    // All-at-once touches: whatever no one-by-one layer has swallowed.
    virtual void touchesBegan(Touches /*touches*/) {}
    virtual void touchesMoved(Touches /*touches*/) {}
    virtual void touchesEnded(Touches /*touches*/) {}
    // Ends the gesture like a lifted finger, so that nothing stays held.
    virtual void touchesCancelled(Touches touches) { touchesEnded(touches); }

    // One-by-one touches. `touchBegan` claims the gesture by returning true.
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}

    // The gestures under way, if there are any, will have no end: the layer has stopped listening,
    // or its scene is being left.
    virtual void onTouchesCutOff() {}

    virtual void keyBackClicked() {}

protected:
    virtual TouchRouting touchRouting() const { return {}; }

private:
    void listenToTouches(bool listen);
    void listenToBackKey(bool listen);

    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

}  // namespace engine
