/*
 * Checks how a sprite hung on a character follows one of its bones. A pinned sprite takes only the
 * bone's position plus an offset, while one attached with AttachBone() also takes its scale and
 * rotation. The tests let game time pass so that the skeleton moves, then compare sprite and bone.
 */
#include "Classes/kit/SkeletonSprite.h"

#include "Classes/kit/Looks.h"
#include "tests/kit/KitTest.h"

namespace sunquill {
namespace {

constexpr const char* kPicture = "Phase1_use_towel01.png";

class SkeletonSpriteTest : public KitTest {
protected:
    SkeletonAnimation* const child = addCharacter(scene, "Boy_01", "Claping_EB_P1", {400, 100});
};

TEST_F(SkeletonSpriteTest, FollowsOnlyWhatIsSwitchedOn) {
    constexpr Point kOffset{40, 130};
    const Bone* const bone = child->findBone("forearmR");
    SkeletonSprite* const pinned = SkeletonSprite::pinned(kPicture, child, "forearmR", kOffset);
    SkeletonSprite* const glued = SkeletonSprite::create(kPicture, child);
    glued->AttachBone("forearmR", 0, 0);
    // Both get a scale of their own, so that the checks below can tell who keeps it: the pinned
    // sprite stays at 2, the glued one is overwritten by the bone.
    pinned->setScale(2);
    glued->setScale(2);
    game.wait(0.4);
    EXPECT_EQ(pinned->parent(), child);
    EXPECT_EQ(pinned->position(), bone->worldPosition + kOffset);
    EXPECT_EQ(pinned->scaleX(), 2);
    EXPECT_EQ(pinned->rotation(), 0);
    EXPECT_EQ(glued->scaleX(), bone->worldScaleX);
    // With an unturned bone the check of the reversed sign would prove nothing.
    ASSERT_NE(bone->rotation, 0);
    EXPECT_EQ(glued->rotation(), -bone->rotation);

    pinned->CanUpdatePosition(false);
    pinned->setPosition({5, 5});
    // Time must pass here, or the position would stand merely because no update had run.
    game.wait(0.2);
    EXPECT_EQ(pinned->position(), (Point{5, 5}));
    pinned->CanUpdatePosition(true);
    game.frame();
    EXPECT_EQ(pinned->position(), bone->worldPosition + kOffset);
}

TEST_F(SkeletonSpriteTest, WithoutItsPictureOnlyAPinnedOneIsMade) {
    game.expectError("Nothing.png");
    EXPECT_EQ(SkeletonSprite::create("Nothing.png", child), nullptr);
    EXPECT_TRUE(child->children().empty());
    EXPECT_EQ(SkeletonSprite::pinned("Nothing.png", child, "Body", {})->parent(), child);
}

TEST_F(SkeletonSpriteTest, AnUnknownBoneIsReportedAndNotFollowed) {
    game.expectError("Tail");
    game.expectError("function:AttachBone");
    game.expectError("Argument must be non-NULL, Can not find Bone");
    SkeletonSprite* const sprite = SkeletonSprite::pinned(kPicture, child, "Tail", {});
    sprite->setPosition({5, 5});
    game.wait(0.2);
    EXPECT_EQ(sprite->position(), (Point{5, 5}));
}

}  // namespace
}  // namespace sunquill
