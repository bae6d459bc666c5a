#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Atlas.h"

namespace engine {

// From 0 to 1, starting and ending gently.
constexpr float easeBothEnds(float progress) { return progress * progress * (3 - 2 * progress); }

// How far a bone is from its rest, relative to its parent.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;  // counter-clockwise, in degrees
    float scaleX = 1;
    float scaleY = 1;
};

// What the animations make of a skeleton at one moment.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<const Atlas::Picture*> pictures;  // null where a slot keeps its own
};

// One ingredient of animations, such as a blink or a glance. Clips add up: their offsets and
// turns are summed, their scales multiplied, and the later clip's picture wins.
struct Clip {
    template <class Value>
    struct Key {
        float time = 0;
        Value value{};
    };

    // The keys of a track are in order of time, and there is at least one.
    struct BoneTrack {
        std::size_t bone = 0;
        float BonePose::*property = nullptr;
        std::vector<Key<float>> keys;  // eased from each to the next
    };
    struct SlotTrack {
        std::size_t slot = 0;
        std::vector<Key<const Atlas::Picture*>> keys;  // null leaves the slot alone
    };

    // Adds the clip to the pose. Beyond its length it repeats.
    void apply(float time, Pose& pose) const;

    float length = 0;
    std::vector<BoneTrack> boneTracks;
    std::vector<SlotTrack> slotTracks;
};

// Clips that play together, for as long as the longest of them.
struct Animation {
    std::string name;
    float length = 0;
    std::vector<const Clip*> clips;
};

}  // namespace engine
