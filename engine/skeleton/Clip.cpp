/*
 * Samples a clip's tracks at one moment and lays the values over a pose already sized for the
 * skeleton. Each clip works on what earlier ones left there, so applying several in turn blends
 * them.
 */
#include "engine/skeleton/Clip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class Value>
auto firstKeyAfter(const std::vector<Clip::Key<Value>>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Clip::Key<Value>::time);
}

float valueAt(const std::vector<Clip::Key<float>>& keys, float time) {
    const auto next = firstKeyAfter(keys, time);
    if (next == keys.begin()) return next->value;
    const auto previous = next - 1;
    if (next == keys.end()) return previous->value;
    // The next key is strictly later than the previous one, so this never divides by zero. Between
    // keys (0, 10) and (2, 20), time 0.5 gives 0.25, eased to about 0.156, so the value is about
    // 11.56.
    const float progress = (time - previous->time) / (next->time - previous->time);
    return std::lerp(previous->value, next->value, easeBothEnds(progress));
}

}  // namespace

void Clip::apply(float time, Pose& pose) const {
    // Exactly at its length a clip still shows its end: with length 2, time 2 stays and 2.5
    // becomes 0.5.
    if (time > length && length > 0) time = std::fmod(time, length);
    for (const BoneTrack& track : boneTracks) {
        float& property = pose.bones[track.bone].*track.property;
        const float value = valueAt(track.keys, time);
        const bool isScale =
            track.property == &BonePose::scaleX || track.property == &BonePose::scaleY;
        property = isScale ? property * value : property + value;
    }
    for (const SlotTrack& track : slotTracks) {
        const auto next = firstKeyAfter(track.keys, time);
        if (next == track.keys.begin()) continue;
        if (const Atlas::Picture* picture = (next - 1)->value) pose.pictures[track.slot] = picture;
    }
}

}  // namespace engine
