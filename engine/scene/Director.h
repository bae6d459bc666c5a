#pragma once

#include <functional>

#include "engine/core/Services.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene;

// Runs the frames, and holds the scene that they show.
class Director {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // One frame: input, actions, timers, a change of scene, drawing, the pool's release.
    // `seconds` is the time since the frame before. Without `draw`, nothing is drawn.
    void frame(double seconds, const std::function<void(Scene&)>& draw = {});

    // Takes effect after this frame's timers. A transition that is under way is cut short.
    void replaceScene(Scene* scene) { next_ = scene; }

    // During a transition this is the transition. Null before the first scene.
    Scene* runningScene() const { return running_.get(); }

    // Whether a new scene has been asked for, or a transition is under way.
    bool isChangingScene() const;

    // While paused, frames only draw: time stands still and input is dropped. Only the first scene
    // still comes on stage, so that there is something to draw.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Takes the running scene off stage and lets go of it.
    void end();

private:
    TransitionScene* transition() const;
    void deliverInput();
    void changeScene();
    void endTransition();
    void retire(Scene* successor);
    void releaseLeftovers();

    Ref<Scene> running_;
    Ref<Scene> next_;
    bool paused_ = false;
    bool sceneRetired_ = false;  // in this frame
};

inline Director& director() { return service<Director>(); }

}  // namespace engine
