#pragma once

#include <deque>

#include "engine/skeleton/Clip.h"

namespace engine {

enum class Play { once, loop };

// Plays animations one after another, and fades from each to the next so that nothing pops.
class AnimationTrack {
public:
    static constexpr float kFadeSeconds = 0.25f;

    // The pose must outlive the track, and so must the animations.
    explicit AnimationTrack(const Pose& setupPose);

    void set(const Animation& animation, Play play);
    void queue(const Animation& animation, Play play);
    // Forgets what plays and what is queued. The pose stays.
    void clear();
    // Lets go of a pose that is only being held.
    void returnToSetupPose();

    void advance(float seconds);

    // Null on an empty track, and once the last animation has finished.
    const Animation* playing() const { return current_.animation; }
    const Pose& pose() const { return shown_; }

private:
    struct Entry {
        const Animation* animation = nullptr;
        Play play = Play::once;
    };

    void start(Entry entry);
    void startFade();
    void endPass();
    void evaluate();
    void blend();

    const Pose& setupPose_;
    Entry current_;
    std::deque<Entry> queued_;
    float time_ = 0;  // into the current pass

    Pose target_;  // what the animation asks for, or last asked for
    Pose shown_;
    std::vector<BonePose> fadeFrom_;
    float fadeLeft_ = 0;
    bool hasAdvanced_ = false;  // until then nobody has seen a pose to fade from
};

}  // namespace engine
