#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Clip.h"

namespace engine {

// All that the files of one skeleton say, shared by every node that shows it. docs/formats.md
// describes the files.
struct SkeletonData : Object {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  // always an earlier bone
        Point rest;                         // in the rig, where no bone is turned or scaled
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        const Atlas::Picture* picture = nullptr;
        bool mirrored = false;  // its pictures are flipped about the rig's x = 0
        float z = 0;
    };

    // From NAME.json and NAME.atlas, unless it is in use already. If either is missing or damaged,
    // that is reported, and the skeleton has no bones, slots or animations.
    static Ref<SkeletonData> named(const std::string& name);
    ~SkeletonData() override;

    std::optional<std::size_t> findBone(std::string_view bone) const;
    std::optional<std::size_t> findSlot(std::string_view slot) const;

    Atlas atlas;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // from back to front
    Pose setupPose;
    std::map<std::string, Clip, std::less<>> clips;
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace engine
