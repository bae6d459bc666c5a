/*
 * Each frame, copies the enabled parts of a bone's scale, rotation and position to a sprite that
 * is a child of the skeleton's node. Both factories build the sprite and add it there;
 * `AttachBone` chooses the bone, and until then `update` leaves the sprite alone.
 */
#include "Classes/kit/SkeletonSprite.h"

namespace sunquill {

SkeletonSprite* SkeletonSprite::create(const std::string& file, SkeletonAnimation* skeleton) {
    ENGINE_ASSERT(!file.empty(), "Invalid filename for sprite");
    auto* const sprite = make<SkeletonSprite>(file, skeleton);
    return sprite->texture() ? skeleton->addChild(sprite) : nullptr;
}

SkeletonSprite* SkeletonSprite::pinned(const std::string& file, SkeletonAnimation* skeleton,
                                       const std::string& boneName, Point offset) {
    // Unlike `create`, this does not look at the texture, so callers get a sprite even without a
    // picture.
    SkeletonSprite* const sprite = skeleton->addChild(make<SkeletonSprite>(file, skeleton));
    sprite->CanUpdateRotation(false);
    sprite->CanUpdateScaling(false);
    sprite->AttachBone(boneName, offset.x, offset.y);
    return sprite;
}

SkeletonSprite::SkeletonSprite(const std::string& file, SkeletonAnimation* skeleton)
    : Sprite(file), skeletonNode(skeleton) {
    scheduleUpdate();
}

void SkeletonSprite::AttachBone(const std::string& boneName, float x, float y) {
    // Set before the check: a failed search leaves null here, which `update` takes as nothing to
    // follow.
    bone = skeletonNode->findBone(boneName);
    ENGINE_ASSERT(bone, "Argument must be non-NULL, Can not find Bone");
    boneOffset = {x, y};
}

void SkeletonSprite::update(float /*seconds*/) {
    if (!bone) return;
    if (attachedScaling) setScale(bone->worldScaleX, bone->worldScaleY);
    // Bones turn counter-clockwise, nodes clockwise.
    if (attachedRotation) setRotation(-bone->rotation);
    // The offset is added as it stands, so it does not turn or grow with the bone.
    if (attachedPosition) setPosition(bone->worldPosition + boneOffset);
}

}  // namespace sunquill
