#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// Stands between two scenes while one gives way to the other. Both keep running and neither gets
// input. It draws the scene whose turn it is, and over that its own children.
class TransitionScene : public Scene {
public:
    TransitionScene(float duration, Scene* incoming) : duration_(duration), incoming_(incoming) {}

    Scene* incoming() const { return incoming_.get(); }
    bool isFinished() const { return finished_; }

    // For the director: takes over the running scene, if there is one.
    void setOutgoing(Scene* outgoing) { outgoing_ = outgoing; }

    // Brings the incoming scene on stage.
    void onEnter() override;
    // Takes the outgoing scene off stage; the incoming one stays.
    void onExit() override;

protected:
    float duration() const { return duration_; }

    // Runs `close` on the cover, swaps the scenes behind it, runs `open` and finishes.
    void swapBehind(Node& cover, Action close, Action open);

    void draw(DrawList& list, const Transform& world) override;

private:
    float duration_;
    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
    bool swapped_ = false;
    bool finished_ = false;
};

}  // namespace engine
