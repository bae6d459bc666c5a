/*
 * Shows the outgoing scene until the cover's action sequence sets the flag that makes `draw` turn
 * to the incoming one.
 */
#include "engine/scene/TransitionScene.h"

namespace engine {

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (!incoming_->isOnStage()) incoming_->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    // If both are the same scene, it has to stay on stage with its actions and timers.
    if (!outgoing_ || outgoing_ == incoming_) return;
    outgoing_->onExit();
    outgoing_->cleanup();
    outgoing_ = nullptr;
}

void TransitionScene::swapBehind(Node& cover, Action close, Action open) {
    cover.run(std::move(close), call([this] { swapped_ = true; }), std::move(open),
              call([this] { finished_ = true; }));
}

void TransitionScene::draw(DrawList& list, const Transform& world) {
    if (const Ref<Scene>& shown = swapped_ ? incoming_ : outgoing_) shown->visit(list, world);
}

}  // namespace engine
