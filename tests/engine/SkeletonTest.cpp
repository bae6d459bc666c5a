/*
 * Runs SkeletonAnimation from its files to its draw list. The fixture writes two pages, a skeleton
 * and an atlas into the test folder and loads them as one doll. The tests play, queue and clear
 * animations, let time pass with wait or frames, then look at bones, quads or collected errors.
 * The damage tests alter one piece of the same two JSON texts.
 */
#include <algorithm>
#include <string>

#include "engine/render/Png.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Files.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A picture is x, y, width and height in page pixels, then where its top-left corner rests, with y
// up. At density 2 the 20 x 10 pixels of open measure 10 x 5, so it rests at x 100 to 110, y 55 to
// 60.
const std::string kAtlas = R"({"pages": ["page.png", "half.png"], "density": 2, "pictures": {
    "open": [0, 0, 20, 10, 100, 60], "shut": [20, 0, 20, 10, 100, 60], "hat": [40, 0, 20, 10, 0, 0]}})";

// Bone positions are places in the whole skeleton, not offsets from the parent: hand rests at y
// 50, not 100, so its offset from arm is (100, 0).
const std::string kSkeleton = R"({
    "bones": {"root": {}, "arm": {"parent": "root", "x": 0, "y": 50},
              "hand": {"parent": "arm", "x": 100, "y": 50}},
    "slots": {"hand": {"z": 2, "bone": "hand", "picture": "open"},
              "other": {"z": 1, "bone": "root", "picture": "open", "mirror": true}},
    "clips": {
        "slide": {"length": 1, "bones": {"root": {"x": [[0, 0], [1, 40]]}}},
        "tick": {"length": 0.5, "bones": {"root": {"x": [[0, 0], [0.5, 8]]}},
                 "slots": {"hand": [[0.1, "shut"], [0.3, null]]}},
        "raise": {"bones": {"arm": {"rotation": 90, "scale": 2}, "hand": {"rotation": 30}}}},
    "animations": {"slide": ["slide"], "tick": ["tick"], "both": ["slide", "tick"],
                   "raise": ["raise"]}})";

// Changes the first match only. If from is not in the text, replace throws std::out_of_range, so
// an outdated pattern cannot pass as damage.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

MATCHER_P2(IsAt, x, y, "") { return distance(arg, Point(x, y)) < 0.01f; }

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        EXPECT_TRUE(savePng(Image(64, 16, {255, 0, 0, 255}), folder / "page.png"));
        EXPECT_TRUE(savePng(Image(32, 8, {255, 0, 0, 255}), folder / "half.png"));
        doll = add("doll", kSkeleton, kAtlas);
    }

    SkeletonAnimation* add(const std::string& name, const std::string& skeleton,
                           const std::string& atlas) {
        EXPECT_TRUE(writeFile(folder / (name + ".json"), skeleton));
        EXPECT_TRUE(writeFile(folder / (name + ".atlas"), atlas));
        return scene->addChild(SkeletonAnimation::create(name));
    }

    static std::vector<DrawList::Quad> quadsOf(Node* node) {
        DrawList list;
        node->visit(list, {.tx = 500, .ty = 300});
        return list.quads();
    }
    static Rect boxOf(const DrawList::Quad& quad) { return quad.placement.apply(quad.source); }

    float rootX() const { return doll->findBone("root")->worldPosition.x; }
    // The hand slot has the higher z, so its quad comes last. At scale 2 the source x tells the
    // picture: 0 is open, 20 shut, 40 hat.
    float handPictureX() const { return quadsOf(doll).back().source.x; }

    SkeletonAnimation* doll = nullptr;
};

// worldPosition leaves out the node's position but includes its flip. In raise, arm turns and
// doubles the offset (100, 0) to (0, 200), which from (0, 50) gives (0, 250). rotation omits arm's
// 90, while worldScaleY includes arm's 2.
TEST_F(SkeletonTest, ABoneGivesItsOwnRotationAndItsPlaceAndScaleInTheNode) {
    doll->setPosition({300, 300});
    const Bone* hand = doll->findBone("hand");
    EXPECT_THAT(hand->worldPosition, IsAt(100, 50));

    doll->set("raise", Play::loop);
    EXPECT_THAT(hand->worldPosition, IsAt(0, 250));
    EXPECT_EQ(hand->rotation, 30);
    EXPECT_EQ(hand->worldScaleY, 2);

    doll->set("slide", Play::once);
    doll->setFlippedX(true);
    wait(2);
    EXPECT_THAT(hand->worldPosition, IsAt(-140, 50));
}

// At scale 2, hand's box starts at 500 + 2 * 100 = 700 and 300 + 2 * 55 = 410. The mirrored slot
// rests at x -110 to -100, so it starts at 500 - 220 = 280.
TEST_F(SkeletonTest, DrawsSlotsByDepthWhereTheyRestAndFromTheHalfPageWhenSmall) {
    doll->setScale(2);
    doll->setOpacity(90);
    auto quads = quadsOf(doll);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(boxOf(quads[0]), (Rect{280, 410, 20, 10}));
    EXPECT_EQ(boxOf(quads[1]), (Rect{700, 410, 20, 10}));
    EXPECT_EQ(quads[1].texture->name(), "page.png");
    EXPECT_EQ(quads[1].paint.opacity, 90);

    doll->setScale(1);
    quads = quadsOf(doll);
    EXPECT_EQ(boxOf(quads.at(1)), (Rect{600, 355, 10, 5}));
    EXPECT_EQ(quads[1].texture->name(), "half.png");
}

TEST_F(SkeletonTest, ClipsAddUpAndTheShorterOneRepeats) {
    doll->set("both", Play::once);
    wait(0.75);
    // tick is 0.25 s into its second pass, halfway to 8, and so adds 4.
    EXPECT_NEAR(rootX(), 40 * easeBothEnds(0.75f) + 4, 0.01);
}

TEST_F(SkeletonTest, TheQueueWaitsForTheEndOfALoopsPassAndTheLastPoseIsHeld) {
    doll->queue("slide", Play::loop);
    EXPECT_EQ(doll->playing(), "slide");
    // The third pass of slide ends at 3 s, so 2.95 s is still slide and 3.05 s is tick. The queued
    // slide ends at 4.5 s and leaves root at 40.
    wait(2.25);
    doll->queue("tick", Play::once);
    doll->queue("slide", Play::once);
    wait(0.7);
    EXPECT_EQ(doll->playing(), "slide");
    wait(0.1);
    EXPECT_EQ(doll->playing(), "tick");
    wait(5);
    EXPECT_EQ(doll->playing(), "");
    EXPECT_EQ(rootX(), 40);

    doll->queue("tick", Play::once);
    EXPECT_EQ(doll->playing(), "tick");
}

TEST_F(SkeletonTest, SettingOrClearingForgetsTheQueue) {
    doll->set("slide", Play::loop);
    doll->queue("raise", Play::loop);
    doll->set("tick", Play::once);
    wait(1);
    EXPECT_EQ(doll->playing(), "");

    doll->setTimeScale(0.5f);
    doll->set("slide", Play::once);
    doll->queue("raise", Play::loop);
    // At half speed this is 0.5 s of slide, where the eased x is 20. A raise still queued would
    // have taken root back to 0.
    wait(1);
    doll->clearTrack();
    wait(3);
    EXPECT_NEAR(rootX(), 20, 0.01);
}

TEST_F(SkeletonTest, NothingPopsOnTheWayToAnotherAnimationOrToTheSetupPose) {
    doll->set("slide", Play::once);
    wait(2);
    doll->setToSetupPose();
    doll->clearTrack();
    doll->set("raise", Play::once);
    frames(2);
    // raise puts root at 0, so being above 35 after two frames shows a fade from the pose last
    // shown.
    EXPECT_GT(rootX(), 35);
    wait(AnimationTrack::kFadeSeconds);
    EXPECT_THAT(doll->findBone("hand")->worldPosition, IsAt(0, 250));

    doll->setToSetupPose();
    wait(1);
    EXPECT_THAT(doll->findBone("hand")->worldPosition, IsAt(100, 50));
}

TEST_F(SkeletonTest, ASlotKeepsItsPictureAcrossAnimationsUntilTheSetupPose) {
    doll->setScale(2);
    // The key at 0.1 s shows shut over this hat, and the null key at 0.3 s brings the hat back.
    doll->setSlotPicture("hand", "hat");
    doll->set("tick", Play::once);
    wait(0.2);
    EXPECT_EQ(handPictureX(), 20);
    wait(0.2);
    EXPECT_EQ(handPictureX(), 40);
    EXPECT_EQ(quadsOf(add("doll", kSkeleton, kAtlas)).back().source.x, 0);
    doll->setToSetupPose();
    EXPECT_EQ(handPictureX(), 0);
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedAndIgnored) {
    doll->set("slide", Play::loop);
    doll->set("dance", Play::once);
    doll->setSlotPicture("foot", "hat");
    doll->setSlotPicture("hand", "glove");
    EXPECT_EQ(doll->findBone("tail"), nullptr);
    EXPECT_EQ(doll->playing(), "slide");
    EXPECT_EQ(quadsOf(doll).size(), 2u);
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("doll"), HasSubstr("dance")), HasSubstr("foot"),
                                    HasSubstr("glove"), HasSubstr("tail")));
}

TEST_F(SkeletonTest, DamagedFilesAreLoggedByNameAndGiveANodeThatShowsNothing) {
    // Each call uses a new name, so the log can be matched to its case. Contains allows further
    // messages beside the one naming the damaged file.
    auto expectRefused = [&, count = 0](const std::string& skeleton, const std::string& atlas,
                                        const std::string& culprit) mutable {
        const std::string name = "broken" + std::to_string(count++);
        errors.clear();
        SkeletonAnimation* broken = add(name, skeleton, atlas);
        broken->set("slide", Play::loop);
        frames(2);
        EXPECT_THAT(quadsOf(broken), IsEmpty());
        EXPECT_THAT(errors, testing::Contains(HasSubstr(name + culprit)));
    };
    // Among these are brackets nested deeply enough to exhaust the stack of a parser that recurses
    // without limit, bones that are each other's parent, a number too large for a float, and keys
    // whose times run backwards.
    for (const std::string& skeleton : {
             std::string(),
             std::string("[]"),
             kSkeleton.substr(0, 200),
             std::string(100000, '[') + std::string(100000, ']'),
             replaced(kSkeleton, R"("parent": "root")", R"("parent": "hand")"),
             replaced(kSkeleton, R"("y": 50)", R"("y": 1e300)"),
             replaced(kSkeleton, R"("bone": "hand")", R"("bone": 7)"),
             replaced(kSkeleton, R"("shut")", R"("ajar")"),
             replaced(kSkeleton, "[[0, 0], [1, 40]]", "[]"),
             replaced(kSkeleton, "[[0, 0], [1, 40]]", "[[1, 0], [0, 40]]"),
             replaced(kSkeleton, "[[0, 0], [1, 40]]", "[[1]]"),
             replaced(kSkeleton, R"(["tick"])", R"(["tock"])"),
         }) {
        expectRefused(skeleton, kAtlas, ".json");
    }
    for (const std::string& atlas : {
             // The last case moves hat to x 50, where its 20 pixels end at 70, beyond the 64 of
             // the page.
             kAtlas.substr(0, 40),
             replaced(kAtlas, "half.png", "lost.png"),
             replaced(kAtlas, R"("page.png", "half.png")", ""),
             replaced(kAtlas, R"("density": 2)", R"("density": 0)"),
             replaced(kAtlas, "[40, 0, 20", "[50, 0, 20"),
         }) {
        expectRefused(kSkeleton, atlas, ".atlas");
    }
    errors.clear();
    SkeletonAnimation::create("nobody");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("nobody")));
}

// A byte that is not UTF-8 and an escape character decoded from JSON are logged as visible \x
// codes, while the valid two-byte letter in the page name stays as it is.
TEST_F(SkeletonTest, WhatADamagedFileIsQuotedWithLeavesTheLogPlainText) {
    add("raw", replaced(kSkeleton, "50", "\xbe"), kAtlas);
    add("control", replaced(kSkeleton, R"("parent": "root")", R"("parent": "r\u001b[31m")"),
        kAtlas);
    add("page", kSkeleton, replaced(kAtlas, "half.png", "h\xc3\xa4lf.png"));
    EXPECT_THAT(errors,
                ElementsAre(AllOf(HasSubstr("raw.json"), HasSubstr("last read: '\"y\": \\xbe'")),
                            AllOf(HasSubstr("control.json"), HasSubstr("\"r\\x1b[31m\"")),
                            HasSubstr("h\xc3\xa4lf.png: missing"), HasSubstr("page.atlas")));
    for (const std::string& error : errors) {
        // The parameter is unsigned because bytes from 0x80 up would be negative in a signed char
        // and fail the comparison with a space.
        EXPECT_TRUE(std::ranges::all_of(error, [](unsigned char c) {
            return c >= ' ' && c != 0x7F;
        })) << error;
    }
}

}  // namespace
}  // namespace engine
