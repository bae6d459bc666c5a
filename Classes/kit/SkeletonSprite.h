#pragma once

#include "Classes/kit/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace sunquill {

// A picture glued to a bone, so that it moves with the character: a cap, a towel, a plaster.
class SkeletonSprite : public Sprite {
public:
    // The sprite is added to the skeleton, and follows nothing until it is given a bone. Null
    // if the picture cannot be loaded.
    static SkeletonSprite* create(const std::string& file, SkeletonAnimation* skeleton);

    // A sprite that keeps to its bone's place only: its scale and rotation are the level's. Never
    // null: without its picture it is empty, and the level goes on.
    static SkeletonSprite* pinned(const std::string& file, SkeletonAnimation* skeleton,
                                  const std::string& boneName, Point offset);

    SkeletonSprite(const std::string& file, SkeletonAnimation* skeleton);

    // A bone that the skeleton lacks is reported, and the sprite then follows nothing.
    void AttachBone(const std::string& boneName, float x, float y);

    void CanUpdateScaling(bool on) { attachedScaling = on; }
    void CanUpdateRotation(bool on) { attachedRotation = on; }
    void CanUpdatePosition(bool on) { attachedPosition = on; }

    void update(float seconds) override;

private:
    SkeletonAnimation* skeletonNode;  // the parent
    const Bone* bone = nullptr;
    Point boneOffset;
    bool attachedScaling = true;
    bool attachedRotation = true;
    bool attachedPosition = true;
};

}  // namespace sunquill
