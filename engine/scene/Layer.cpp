/*
 * Keeps the layer's registration as a listener in step with its switches and its time on stage.
 * Off stage a setter only stores the switch, and `onEnter` acts on it later.
 */
#include "engine/scene/Layer.h"

#include "engine/input/Input.h"

namespace engine {

void Layer::setTouchEnabled(bool enabled) {
    // Acting only on a real change avoids registering twice.
    if (std::exchange(touchEnabled_, enabled) != enabled && isOnStage()) listenToTouches(enabled);
}

void Layer::setBackKeyEnabled(bool enabled) {
    if (std::exchange(backKeyEnabled_, enabled) != enabled && isOnStage()) listenToBackKey(enabled);
}

void Layer::onEnter() {
    if (touchEnabled_) listenToTouches(true);
    if (backKeyEnabled_) listenToBackKey(true);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) listenToTouches(false);
    if (backKeyEnabled_) listenToBackKey(false);
    Node::onExit();
}

void Layer::listenToTouches(bool listen) {
    if (listen) {
        input().touchDispatcher().add(*this, touchRouting());
    } else {
        input().touchDispatcher().remove(*this);
        // The removal comes first, so the layer has stopped listening when it drops its gestures.
        onTouchesCutOff();
    }
}

void Layer::listenToBackKey(bool listen) {
    if (listen) {
        input().addBackKeyListener(*this);
    } else {
        input().removeBackKeyListener(*this);
    }
}

}  // namespace engine
