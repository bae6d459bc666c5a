/*
 * Works out a target pose from the current animation and shows it blended with the pose seen when
 * the last fade began. Each advance moves the clock, changes animation where one is due, evaluates
 * and then blends.
 */
#include "engine/skeleton/AnimationTrack.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

BonePose between(const BonePose& from, const BonePose& to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress),
            std::lerp(from.rotation, to.rotation, progress),
            std::lerp(from.scaleX, to.scaleX, progress),
            std::lerp(from.scaleY, to.scaleY, progress)};
}

}  // namespace

AnimationTrack::AnimationTrack(const Pose& setupPose)
    : setupPose_(setupPose), target_(setupPose), shown_(setupPose), fadeFrom_(setupPose.bones) {}

void AnimationTrack::set(const Animation& animation, Play play) {
    clear();
    queue(animation, play);
}

void AnimationTrack::queue(const Animation& animation, Play play) {
    if (playing()) return queued_.push_back({&animation, play});
    time_ = 0;
    start({&animation, play});
    evaluate();
    blend();
}

void AnimationTrack::clear() {
    current_ = {};
    queued_.clear();
}

void AnimationTrack::returnToSetupPose() {
    if (playing()) return;
    startFade();
    target_ = setupPose_;
    blend();
}

void AnimationTrack::advance(float seconds) {
    hasAdvanced_ = true;
    fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0f);
    if (playing()) {
        time_ += seconds;
        // A queued entry also ends a loop, at the end of its pass. With length 1 and time 1.2, the
        // next one starts at 0.2.
        while (!queued_.empty() && time_ >= playing()->length) {
            time_ -= playing()->length;
            start(queued_.front());
            queued_.pop_front();
        }
        if (time_ >= playing()->length) endPass();
        if (playing()) evaluate();
    }
    blend();
}

void AnimationTrack::start(Entry entry) {
    current_ = entry;
    startFade();
}

void AnimationTrack::startFade() {
    // Starting from what is shown, not from the target, keeps a fade that interrupts another from
    // jumping.
    fadeFrom_ = shown_.bones;
    fadeLeft_ = hasAdvanced_ ? kFadeSeconds : 0;
}

// With nothing queued, a loop goes round again and anything else holds its last pose.
void AnimationTrack::endPass() {
    const float length = playing()->length;
    if (current_.play == Play::loop) {
        // Time 2.5 in a loop of length 1 becomes 0.5; a length of 0 would make `fmod` give NaN.
        time_ = length > 0 ? std::fmod(time_, length) : 0;
        return;
    }
    time_ = length;
    // Has to come before the entry is emptied, because it reads the animation from there.
    evaluate();
    current_ = {};
}

void AnimationTrack::evaluate() {
    // Starting afresh returns whatever the clips leave alone to the setup pose.
    target_ = setupPose_;
    for (const Clip* clip : playing()->clips) clip->apply(time_, target_);
}

void AnimationTrack::blend() {
    shown_ = target_;
    if (fadeLeft_ == 0) return;
    const float progress = easeBothEnds(1 - fadeLeft_ / kFadeSeconds);
    // Only bones are faded; the rest of the pose changes at once.
    for (std::size_t bone = 0; bone < shown_.bones.size(); ++bone) {
        shown_.bones[bone] = between(fadeFrom_[bone], target_.bones[bone], progress);
    }
}

}  // namespace engine
