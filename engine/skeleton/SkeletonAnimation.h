#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationTrack.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Where a bone is at this moment. "World" means the skeleton node's own coordinates.
struct Bone {
    float rotation = 0;  // relative to its parent; counter-clockwise, in degrees
    Point worldPosition;
    float worldRotation = 0;
    float worldScaleX = 1;
    float worldScaleY = 1;
};

// An animated character. The node's position is its feet.
// An unknown animation, bone, slot or picture is logged and ignored.
class SkeletonAnimation : public Node {
public:
    // From NAME.json and NAME.atlas. Never null: if those are damaged, the node shows nothing.
    static SkeletonAnimation* create(const std::string& name) {
        return make<SkeletonAnimation>(name);
    }
    explicit SkeletonAnimation(const std::string& name);

    // Replaces what plays and what is queued. Played once, an animation holds its last pose.
    void set(std::string_view animation, Play play);
    // Starts after what is queued, after a loop at the end of its pass, or else at once.
    void queue(std::string_view animation, Play play);
    // Stops where it is, and forgets the queue.
    void clearTrack() { track_.clear(); }
    // The animation's name; empty when none plays.
    std::string_view playing() const;
    void setTimeScale(float scale) { timeScale_ = scale; }

    // The slots get their first pictures back and, unless something plays, the bones go to rest.
    void setToSetupPose();
    void setSlotPicture(std::string_view slot, std::string_view picture);

    // Mirrors the bones and their pictures about the feet, but not the node's children.
    void setFlippedX(bool flipped);

    // The record stays up to date for as long as the node lives. Null for an unknown name.
    const Bone* findBone(std::string_view name) const;

    void update(float seconds) override;

protected:
    void draw(DrawList& list, const Transform& world) override;

private:
    const Animation* findAnimation(std::string_view name) const;
    void reportUnknown(std::string_view kind, std::string_view name) const;
    void placeBones();

    std::string name_;
    Ref<SkeletonData> data_;
    AnimationTrack track_;
    float timeScale_ = 1;
    bool flippedX_ = false;

    std::vector<const Atlas::Picture*> slotPictures_;  // shown while no animation names another
    std::vector<Bone> bones_;
    std::vector<Transform> skins_;  // for each bone, from the rig at rest into the node
};

}  // namespace engine
