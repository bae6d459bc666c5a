#pragma once

#include "Classes/kit/Engine.h"
#include "engine/scene/TransitionScene.h"

namespace sunquill {

// An iris: a picture with a round opening closes over the old scene and opens over the new one.
class RoundFadeTransition : public TransitionScene {
public:
    static RoundFadeTransition* create(float duration, Scene* incoming) {
        return make<RoundFadeTransition>(duration, incoming);
    }
    using TransitionScene::TransitionScene;

    void onEnter() override;
};

// The game's usual way from one scene to the next.
inline void roundFadeTo(Scene* scene) {
    director().replaceScene(RoundFadeTransition::create(1, scene));
}

}  // namespace sunquill
