/*
 * Runs each frame in a fixed order and carries out changes of scene. A requested scene waits in
 * `next_` until `changeScene` takes it up after the actions and timers. A scene that leaves goes
 * through `retire`, whose flag tells `releaseLeftovers` to clear out stopped actions and unused
 * textures as well.
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionRunner.h"
#include "engine/input/Input.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"

namespace engine {
namespace {

// A frame longer than this was a hitch, such as building a scene, and counts as an ordinary one.
constexpr double kLongFrameSeconds = 0.1;

}  // namespace

void Director::frame(double seconds, const std::function<void(Scene&)>& draw) {
    deliverInput();
    if (!paused_) {
        // A step of 0.25 or a negative one becomes 1/60; one of 0.1 passes unchanged.
        const double step = seconds >= 0 && seconds <= kLongFrameSeconds ? seconds : kFrameSeconds;
        service<ActionRunner>().advance(step);
        service<Scheduler>().advance(step);
    }
    if (!paused_ || !running_) changeScene();
    if (draw && running_) draw(*running_);
    releaseLeftovers();
}

bool Director::isChangingScene() const { return next_ || transition(); }

void Director::pause() {
    if (!paused_ && !isChangingScene()) input().cancelGestures();
    paused_ = true;
}

void Director::resume() {
    if (std::exchange(paused_, false)) input().discard();
}

void Director::end() {
    next_ = nullptr;
    if (transition()) endTransition();
    retire(nullptr);
}

TransitionScene* Director::transition() const {
    return dynamic_cast<TransitionScene*>(running_.get());
}

// A scene that has asked for its successor hears nothing more.
void Director::deliverInput() {
    while (!paused_ && !isChangingScene()) {
        if (!input().deliverNext()) return;
    }
    input().discard();
}

void Director::changeScene() {
    // This comes before the comparison below, so asking for the scene that is already coming in
    // merely ends the transition.
    if (transition() && (next_ || transition()->isFinished())) endTransition();
    const Ref<Scene> next = std::exchange(next_, nullptr);
    if (!next || next == running_) return;

    if (auto* const newTransition = dynamic_cast<TransitionScene*>(next.get())) {
        // The outgoing scene is not retired here, and is handed over before `running_` lets go of
        // it.
        newTransition->setOutgoing(running_.get());
        running_ = next;
    } else {
        retire(next.get());
    }
    input().discard();
    running_->onEnter();
}

void Director::endTransition() { retire(transition()->incoming()); }

void Director::retire(Scene* successor) {
    // This reference keeps the old scene alive through its exit and cleanup, while `running_`
    // already names the successor.
    const Ref<Scene> retired = std::exchange(running_, successor);
    if (!retired) return;
    retired->onExit();
    retired->cleanup();
    sceneRetired_ = true;
}

void Director::releaseLeftovers() {
    // The pool goes first, since what it still holds could keep textures counted as used.
    drainAutoreleasePool();
    if (!std::exchange(sceneRetired_, false)) return;
    service<ActionRunner>().releaseStopped();
    textures().removeUnused();
}

}  // namespace engine
