/*
 * Declares a transition that takes a duration and an incoming scene, and adds its own effect in
 * `onEnter`.
 */
#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

// The plain fade through black.
class FadeTransition : public TransitionScene {
public:
    static FadeTransition* create(float duration, Scene* incoming) {
        return make<FadeTransition>(duration, incoming);
    }
    using TransitionScene::TransitionScene;

    void onEnter() override;
};

}  // namespace engine
