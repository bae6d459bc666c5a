/*
 * Loads the skeletons that the game ships and checks the lengths and places that its timers and
 * levels count on. The fixture points the asset folder at the pack before each test, and its
 * destructor fails any test that logged an error, so a missing or damaged asset shows up even
 * where no expectation names it.
 */
#include <array>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Files.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

// The skeletons of the real pack.
class CastTest : public EngineTest {
protected:
    CastTest() { files().setAssetFolder(SUNQUILL_PACK_DIR); }
    ~CastTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }
};

TEST_F(CastTest, EverySkeletonLoadsAndALookWithAPassOfItsIdleLoopIsOverBeforeTheNextLook) {
    constexpr float kLookInterval = 4;
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(SUNQUILL_PACK_DIR)) {
        // One atlas stands for one skeleton of the same name, so other files of the pack are
        // passed over.
        if (file.path().extension() != ".atlas") continue;
        ++count;
        const Ref<SkeletonData> data = SkeletonData::named(file.path().stem());
        EXPECT_FALSE(data->animations.empty()) << file;
        for (const auto& [name, animation] : data->animations) {
            if (name == "Drink" || name == "Gun") continue;  // acts, which no timer queues
            EXPECT_GT(animation.length, 0) << file << name;
            // A look and a pass of the idle loop are each shorter than 2 s, so together they end
            // within the 4 s.
            EXPECT_LT(2 * animation.length, kLookInterval) << file << name;
        }
    }
    // Without the count, an empty folder would pass with nothing checked.
    EXPECT_EQ(count, 20);
}

TEST_F(CastTest, BonesThatCarryThingsStayUprightNearWhereTheLevelsExpectThem) {
    struct Anchor {
        const char* suffix;
        const char* bone;
        Point place;
    };
    constexpr std::array<Anchor, 13> kAnchors{{
        {"", "Head", {0, 448}},
        {"", "Lips", {-4, 472}},
        {"", "Body", {0, 230}},
        {"", "L_Leg1", {-35, 254}},
        {"", "R_Leg2", {25, 161}},
        {"", "L_Leg3", {-30, 78}},
        {"", "R_Leg3", {30, 78}},
        {"", "R_Hand1", {39, 423}},
        {"", "R_Hand2", {84, 351}},
        {"", "R_Hand3", {110, 305}},
        {"", "L_Hand3", {-113, 286}},
        {"_P6", "L_Hand3", {-108, 256}},
        {"_P6", "R_Hand3", {130, 256}},
    }};
    for (const std::string child :
         {"Boy_01", "Boy_02", "Girl_01", "Girl_02", "Girl_03", "Girl_04"}) {
        for (const auto& [suffix, name, place] : kAnchors) {
            SCOPED_TRACE(child + suffix + ' ' + name);
            SkeletonAnimation* skeleton = SkeletonAnimation::create(child + suffix);
            const Bone* bone = skeleton->findBone(name);
            ASSERT_NE(bone, nullptr);
            // Before any animation the bone has to be within 1 of its place; while moving it may
            // stray up to 20.
            EXPECT_LT(distance(bone->worldPosition, place), 1);

            skeleton->queue("Ideal_Happy", Play::once);
            skeleton->queue("Lookaround_Left_Sad", Play::once);
            // The two animations play one after the other, once each, so the queue runs empty and
            // the loop ends.
            while (!skeleton->playing().empty()) {
                skeleton->update(0.1f);
                ASSERT_LT(distance(bone->worldPosition, place), 20);
                // Compared exactly: the slightest turn or stretch would pass on to whatever the
                // bone carries.
                ASSERT_EQ(bone->rotation, 0);
                ASSERT_EQ(bone->worldScaleY, 1);
            }
        }
    }
}

}  // namespace
}  // namespace engine
