/*
 * Tests the beach level as a player meets it: touches go in, and the pictures, sounds, animations
 * and host messages that follow are checked. BeachPlayer makes the usual moves, and the tests add
 * awkward ones, such as touches that come too soon or tools dropped halfway. The fixture opens the
 * level, and meetChild() enters it again with chosen random rolls, so that a test can count on a
 * known wish. The time limits given to the waits are part of what is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <limits>
#include <set>

#include "Classes/beach/Phase4.h"
#include "Classes/shell/LevelScreen.h"
#include "engine/render/Png.h"
#include "tests/beach/BeachPlayer.h"
#include "tests/support/LevelSteps.h"

namespace sunquill::beach {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ToolId;

constexpr const char* kNewScene = "sendScreen sunquill_Phase4";
constexpr Point kEmptySand{600, 60};
constexpr Point kTap{269, 434};

// The rim of what a sprite draws, in the window.
std::vector<Point> outlineOf(const Node& sprite) {
    // A PNG's rows run from the top while the node's y runs upwards, so the rows are flipped
    // before they serve as coordinates.
    Image picture = loadPng(std::filesystem::path(SUNQUILL_PACK_DIR) / pictureOf(sprite)).value();
    picture.flipRows();
    // Outside the picture counts as no ink, so a drawing that reaches the border still has a rim
    // there. The threshold leaves out the faint pixels of soft edges.
    const auto isInk = [&](int column, int row) {
        return picture.contains(column, row) && picture.at(column, row).alpha > 128;
    };
    const Transform toWindow = sprite.worldTransform();
    std::vector<Point> outline;
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            if (isInk(column, row) && !(isInk(column - 1, row) && isInk(column + 1, row) &&
                                        isInk(column, row - 1) && isInk(column, row + 1))) {
                // The half moves the point from the pixel's corner to its middle.
                outline.push_back(toWindow.apply(Point{column + 0.5f, row + 0.5f}));
            }
        }
    }
    return outline;
}

// How far apart two drawings are; 0 once they touch.
float drawnGap(const Node& one, const Node& other) {
    // Compares every pair of rim points by squared distance and takes a single root at the end.
    // Pixels that touch side by side have middles 1 apart, so 1 is taken off, and overlapping ones
    // are held at 0. An empty outline gives a huge gap.
    const std::vector<Point> otherOutline = outlineOf(other);
    float nearest = std::numeric_limits<float>::max();
    for (const Point here : outlineOf(one)) {
        for (const Point there : otherOutline) {
            const Point apart = there - here;
            nearest = std::min(nearest, apart.x * apart.x + apart.y * apart.y);
        }
    }
    return std::max(std::sqrt(nearest) - 1, 0.0f);
}

class BeachTest : public testing::Test {
protected:
    BeachTest() { game.level(4); }

    // Enters the level anew, with this roll of the dice for the child's request.
    void meetChild(int layout, int start, int number = 1) {
        // The flag is false while the first round hands out its fixed wishes and true after it, so
        // true here leaves the wishes to the dice.
        service<BeachProgress>() = {.is_FirstTime = true, .welcomeSound_Phase4 = false};
        globals().character = number - 1;
        // The first roll picks the layout and the second the start; later rolls are 0. Layout 2
        // from start 5 gives 1, 4, 0, 0 and so on. A zero is pushed before each roll is taken, so
        // the queue can't run empty.
        setRandomSource([rolls = std::deque{layout - 1, start - 1}]() mutable {
            rolls.push_back(0);
            const int roll = rolls.front();
            rolls.pop_front();
            return static_cast<std::uint32_t>(roll);
        });
        director().replaceScene(Phase4::scene());
        game.frame();
        ASSERT_TRUE(player.waitForWishes());
    }

    void meetChildWishingFor(ToolId tool) { meetChild(1, static_cast<int>(tool)); }

    // Picks the tool and drops it on its arrow within three frames.
    void flick(ToolId tool) {
        // The tool must be one the child wishes for: a refused tool brings up no arrow, and the
        // next line uses the arrow without a check.
        ASSERT_TRUE(player.pick(tool));
        game.move(centreOf(*game.shown("Arrow.png")));
        game.up();
    }

    // The child's animation.
    std::string_view playing() {
        // The cast isn't checked, so this picture has to hang directly under the child's
        // animation.
        return static_cast<SkeletonAnimation*>(game.find("Ph4_Char_mask01.png")->parent())
            ->playing();
    }

    // The player keeps a reference to the game, so the game must be declared first.
    Game game;
    BeachPlayer player{game};
};

class BeachSeedTest : public testing::TestWithParam<std::uint32_t> {};

TEST_P(BeachSeedTest, IsFinishedByTouchesFromWhereverRandomPlayLeftIt) {
    Game game({.seed = GetParam()});
    game.level(4);
    BeachPlayer player(game);
    for (int child = 0; child < 12; ++child) {
        // Each child gets its own random play: seed 2 and child 3 give 203. With fewer than 100
        // children, two seeds never share a number.
        game.monkeyInLevel(15, GetParam() * 100 + child);
        ASSERT_TRUE(player.dressChild()) << "child " << child;
    }
    // Wherever the random play broke off, no water or spray may still be sounding once the last
    // child is dressed.
    EXPECT_FALSE(game.isLooping("water pour.mp3") || game.isLooping("Ph4_spray.mp3"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, BeachSeedTest, testing::Values(1, 2, 3));

TEST_F(BeachTest, TheFirstRoundHasFixedWishesOneGreetingAndOneReward) {
    // One row for each child, with the tools in the order of their numbers, as wishes() returns
    // them.
    const std::vector<std::vector<ToolId>> expected{
        {cap}, {cap, bucket, spray}, {cap, bucket, spray, gun}, {cap}, {cap, bucket}, {cap}};
    for (const auto& wishes : expected) {
        ASSERT_TRUE(player.waitForWishes());
        EXPECT_EQ(player.wishes(), wishes);
        EXPECT_FALSE(service<BeachProgress>().is_FirstTime);
        ASSERT_TRUE(player.dressChild());
    }
    EXPECT_EQ(globals().character, 1);
    EXPECT_TRUE(service<BeachProgress>().is_FirstTime);

    // A second round follows, and the counts below cover both, so the greeting and the reward must
    // not come again.
    playBeach(game);
    EXPECT_EQ(game.soundCount("TIME TO DRESS UP NOW.mp3"), 1);
    EXPECT_EQ(game.soundCount("PARTICLE 1.mp3"), 1);
}

TEST_F(BeachTest, EveryRequestCanBeGrantedAndEachIconSparkles) {
    std::set<ToolId> asked;
    for (int layout = 1; layout <= 6; ++layout) {
        for (int start = 1; start <= 8; ++start) {
            SCOPED_TRACE(format("layout %d from %d", layout, start));
            // Varies the child along with the request: layout 1 from start 1 meets child 3, and
            // layout 6 from start 8 meets child 3 too, always within 1 to 6.
            meetChild(layout, start, (layout + start) % 6 + 1);
            const std::vector<ToolId> wishes = player.wishes();
            asked.insert(wishes.begin(), wishes.end());
            EXPECT_FALSE(std::ranges::count(wishes, gun) && std::ranges::count(wishes, tube1));

            // The reference keeps the bubble alive after its scene is replaced, so its children
            // can still be counted once the child has left: an icon and a sparkle for each wish.
            const Ref<Node> bubble = game.find("Ph4toughtBubble.png");
            ASSERT_TRUE(player.dressChild());
            EXPECT_EQ(bubble->children().size(), 2 * wishes.size());
        }
    }
    EXPECT_EQ(asked.size(), kToolCount);
}

TEST_F(BeachTest, NoTwoToolsShareATouch) {
    std::vector<Node*> tools;
    for (int number = 1; number <= kToolCount; ++number) {
        Node* const tool = game.shown(shelfPicture(static_cast<ToolId>(number)));
        ASSERT_TRUE(tool);
        // Each tool is held against those collected before it, so every pair is compared once and
        // no tool with itself.
        for (const Node* const other : tools) EXPECT_FALSE(meets(tool, other)) << pictureOf(*tool);
        tools.push_back(tool);
    }
}

TEST_F(BeachTest, TheHintHandPutsTheCapOnAndReturnsForTheSecondChild) {
    ASSERT_TRUE(game.waitForPicture("Indication_Hand.png", 3));
    game.drag({{120, 467}, {504, 665}});
    EXPECT_TRUE(game.shown("girl01-cap01.png"));
    EXPECT_FALSE(game.shown("Indication_Hand.png"));

    ASSERT_TRUE(player.dressChild());
    // Once the second child is there, the hand must stay away for 31 seconds and then come within
    // one more.
    EXPECT_FALSE(game.waitForPicture("Indication_Hand.png", 31));
    EXPECT_TRUE(game.waitForPicture("Indication_Hand.png", 1));
}

TEST_F(BeachTest, AToolThatIsNotWishedForIsRefusedAndGoesHome) {
    meetChildWishingFor(cap);
    for (const ToolId tool : {ball, bucket}) {
        ASSERT_TRUE(player.pick(tool));
        EXPECT_EQ(playing(), "No");
        EXPECT_FALSE(game.shown("Arrow.png"));
        game.slide({560, 360});
        // The setting panel is hidden for as long as a tool is in the hand, even a refused one,
        // and is back once the finger is lifted.
        EXPECT_FALSE(isSettingPanelShown(game));
        game.up();
        EXPECT_TRUE(player.isOnShelf(tool));
        EXPECT_TRUE(isSettingPanelShown(game));
    }
    EXPECT_EQ(game.soundCount("A AA NOT THAT 1.mp3"), 1);  // the second came too soon
    EXPECT_THAT(player.wishes(), ElementsAre(cap));
}

TEST_F(BeachTest, AChildLeftAloneIsSadUntilTheNextTouch) {
    // Child 3 is a boy, which is why only the boy's sound may be heard during the long wait.
    meetChild(1, 2, 3);
    game.wait(40);
    EXPECT_EQ(playing(), "Ideal_Sad");
    EXPECT_GT(game.soundCount("BOY LAUGH.mp3"), 0);
    EXPECT_EQ(game.soundCount("GIRL HAPPY.mp3"), 0);
    game.tap(kEmptySand);
    EXPECT_EQ(playing(), "Ideal_EB");
}

TEST_F(BeachTest, EveryDesignCanBeChosen) {
    struct Case {
        ToolId tool;
        const char* button;
        const char* worn;
    };
    for (const auto [tool, button, worn] :
         {Case{cap, "Pannel_cap0%d.png", "boy02-cap0%d.png"},
          {towel, "Pannel_towel0%d.png", "Ph4_Char_towel0%d.png"}}) {
        meetChild(1, static_cast<int>(tool), 3);
        player.give(tool);
        game.wait(1.2);
        for (int design = 1; design <= DesignPanel::kDesignCount; ++design) {
            ASSERT_TRUE(game.tapNode(game.pageTo(format(button, design), "Phase1_right.png")));
            game.wait(1.5);
            // Exactly one, so the design chosen before must have been taken off and the new one
            // not put on twice.
            EXPECT_EQ(game.allShown(format(worn, design)).size(), 1) << worn << design;
        }
        ASSERT_TRUE(game.tapPicture("Phase1_done.png"));
        EXPECT_TRUE(player.waitForNextChild(5.1));
    }
}

TEST_F(BeachTest, TheCreamBuildsUpOverSeveralPicks) {
    meetChildWishingFor(spray);
    // The first two picks make 51 moves and leave the wish open; the single move of the third
    // completes it. The cream therefore has to be kept between picks. That last move also ends the
    // sound, so it isn't looping even before the finger is lifted.
    for (const int strokes : {30, 21, 1}) {
        game.wait(4);
        ASSERT_THAT(player.wishes(), ElementsAre(spray));
        ASSERT_TRUE(player.pick(spray));
        for (int stroke = 0; stroke < strokes; ++stroke) game.move({500, 300.0f + stroke});
        EXPECT_EQ(game.isLooping("Ph4_spray.mp3"), strokes > 1);
        game.up();
        EXPECT_FALSE(game.isLooping("Ph4_spray.mp3"));
    }
    EXPECT_TRUE(player.waitForNextChild(8.2));
}

TEST_F(BeachTest, TheGunWaitsUnderTheTapAndStaysFullOnItsShelf) {
    meetChildWishingFor(gun);
    player.give(gun);
    // The gun's place on the shelf is empty now, so a drag from there must not pull it out from
    // under the tap.
    game.drag({{64, 378}, {64, 200}});  // the very point where it lay
    ASSERT_TRUE(game.shown("Ph4_UsedTool1.png"));

    for (const bool runs : {true, false}) {
        game.tap(kTap);
        game.wait(1);
        EXPECT_EQ(game.isLooping("water pour.mp3"), runs);
    }
    game.tapPicture("Ph4_UsedTool1.png");
    ASSERT_TRUE(player.isOnShelf(gun));
    // The gun was filled before it went home, so this time it goes straight to the child without
    // the tap.
    player.give(gun);
    EXPECT_EQ(playing(), "Gun");
    EXPECT_TRUE(player.waitForNextChild(5.1));
}

// Under the tap the gun is close to the child's hand, yet it must be seen in the air before it gets
// there.
TEST_F(BeachTest, TheFilledGunIsCarriedFromTheTapBeforeItReachesTheHand) {
    meetChildWishingFor(gun);
    player.give(gun);
    // The first tap starts the water and the second, a second later, stops it, which leaves the
    // gun full.
    for (int turn = 0; turn < 2; ++turn) {
        game.tap(kTap);
        game.wait(1);
    }
    const Node* const underTap = game.shown("Ph4_UsedTool1.png");
    ASSERT_TRUE(underTap);
    const Point grip = centreOf(*underTap);

    game.down(grip);
    game.move(grip + Point{3, 2});
    const Node* const carried = game.shown("Ph4_UsedTool1.png");
    ASSERT_TRUE(carried);
    // A carried tool hangs 50 above the finger: the finger moved by (3, 2), so the gun stands at
    // (3, 52) from the grip.
    EXPECT_EQ(carried->position(), (grip + Point{3, 52}));
    const Node* const arrow = game.shown("Arrow.png");
    ASSERT_TRUE(arrow);
    EXPECT_GT(drawnGap(*carried, *arrow), 20);
    EXPECT_THAT(player.wishes(), ElementsAre(gun));

    ASSERT_TRUE(player.followArrow());
    EXPECT_FALSE(game.shown("Ph4_UsedTool1.png"));
    EXPECT_EQ(playing(), "Gun");
    game.up();
    EXPECT_TRUE(player.waitForNextChild(5.1));
}

TEST_F(BeachTest, AHastySecondTouchOnTheTapRestartsTheWaterAndTheHandStillLeadsOn) {
    constexpr const char* kHand = "Indication_Hand_phase2.png";
    meetChildWishingFor(gun);
    player.give(gun);
    game.tap(kTap);
    game.tap(kTap);
    // The second touch starts the sound again and doesn't turn the tap off. One loop must remain,
    // or the water would be heard twice at once.
    EXPECT_EQ(game.soundCount("water pour.mp3"), 2);
    EXPECT_EQ(game.speaker().loops.size(), 1);

    // The tap is turned off between two blinks of the hand.
    ASSERT_TRUE(game.waitForPicture(kHand, 1));
    // Waiting until the hand was seen and then hidden puts the next tap in the dark half of a
    // blink. The hand has to be visible right after it.
    ASSERT_TRUE(game.waitUntil([&] { return !game.shown(kHand); }, 2));
    game.tap(kTap);
    EXPECT_THAT(game.speaker().loops, IsEmpty());
    EXPECT_TRUE(game.shown(kHand));
}

TEST_F(BeachTest, ASecondPickOfTheTowelIsUprightAndOnlyClosesThePanel) {
    // This roll wishes for the towel and the mask. The towel is granted by the first give, so the
    // second pick finds no arrow and the mask's wish stays open.
    meetChild(2, static_cast<int>(towel));
    player.give(towel);
    game.wait(1.5);
    ASSERT_TRUE(game.shown("Phase1_panel.png"));

    ASSERT_TRUE(player.pick(towel));
    EXPECT_FALSE(game.shown("Arrow.png"));
    game.slide({420, 450});
    game.wait(1);
    const Node* const inHand = game.shown("Ph4_UsedTool3.png");
    ASSERT_TRUE(inHand);
    EXPECT_EQ(inHand->rotation(), 0);
    EXPECT_FALSE(game.shown("Phase1_panel.png"));
    EXPECT_THAT(player.wishes(), ElementsAre(mask));
}

// The finger is slid a little at a time, and the tube must be on the pump once its drawing touches
// the arrow's, and not before: boxes that meet while the drawings are still apart would be a snap
// from afar.
TEST_F(BeachTest, AFlatTubeSnapsOntoThePumpOnlyOnceItsDrawingReachesTheArrow) {
    constexpr float kStep = 2;
    struct Approach {
        const char* name;
        Point from, to;
        float gapAtSnap;  // round things in square boxes meet corner to corner first
    };
    const Approach approaches[]{
        {"from the left", {400, 447}, {900, 447}, 14},
        {"from below", {776, 200}, {776, 600}, 18},
        {"from its shelf", {92, 103}, {776, 447}, 50},
    };
    for (const auto& [name, from, to, gapAtSnap] : approaches) {
        SCOPED_TRACE(name);
        meetChildWishingFor(tube1);
        ASSERT_TRUE(player.pick(tube1));
        game.move(from);

        const Point way = to - from;
        const float length = std::hypot(way.x, way.y);
        float gap = std::numeric_limits<float>::max();
        bool snapped = false;
        for (float along = kStep; along <= length && !snapped; along += kStep) {
            // The nodes are looked up anew at each step, and the gap is measured before the finger
            // moves. After the snap it therefore holds the last distance at which the tube was
            // still free, which may be up to one step too large.
            const Node* const tube = game.shown("Ph4_UsedTool9.png");
            const Node* const arrow = game.shown("Arrow.png");
            ASSERT_TRUE(tube && arrow);
            // Two drawings are never nearer each other than their boxes are.
            const Rect box = worldBox(*tube);
            const Rect target = worldBox(*arrow);
            // The largest of the four separations, one for each side; it is negative when the
            // boxes overlap.
            const float boxGap = std::max({box.x - target.right(), target.x - box.right(),
                                           box.y - target.top(), target.y - box.top()});
            // Comparing outlines is slow, so it is left until the boxes are close: with an
            // allowance of 14, from a box gap of 16 down. A snap from further off leaves the
            // larger box gap here and fails the check below.
            gap = boxGap > gapAtSnap + kStep ? boxGap : drawnGap(*tube, *arrow);
            game.move(from + way * (along / length));
            snapped = game.shown("Ph4_hold-plate.png") != nullptr;
        }
        EXPECT_TRUE(snapped);
        EXPECT_LE(gap, gapAtSnap + kStep);
        game.up();
    }
}

TEST_F(BeachTest, ATubeLetGoAtThePumpComesBackEvenIfAnotherIsPickedMeanwhile) {
    meetChildWishingFor(tube1);
    ASSERT_TRUE(player.pick(tube1) && player.followArrow());
    game.wait(1);
    game.up();
    // Another tube is taken while the first is still on its way back. The first must reach its
    // shelf, and the one in the hand must stay there.
    ASSERT_TRUE(player.pick(tube3));
    game.slide({400, 300});
    game.wait(3);
    EXPECT_TRUE(player.isOnShelf(tube1));
    EXPECT_TRUE(game.shown("Ph4_UsedTool8.png"));
    EXPECT_THAT(game.allShown("Ph4_Used_tube*.png"), IsEmpty());
    game.up();
    EXPECT_TRUE(player.dressChild());
}

TEST_F(BeachTest, AFullTubeThatIsDroppedMustBePumpedAgain) {
    meetChildWishingFor(tube1);
    ASSERT_TRUE(player.pick(tube1) && player.followArrow());
    ASSERT_TRUE(game.waitForPicture("Ph4_Used_tube01.png", 3));
    game.move(kEmptySand);
    game.up();

    ASSERT_TRUE(player.pick(tube1));
    // The tube is taken to the child, but it is flat again, so the wish must stay open.
    game.slide({500, 350});
    EXPECT_TRUE(game.shown("Ph4_UsedTool9.png"));
    game.wait(1);
    EXPECT_THAT(player.wishes(), ElementsAre(tube1));
}

TEST_F(BeachTest, TheChildLeavesHoweverSoonTheLastWishFollowsAnother) {
    // The pauses move the last wish across the time in which the check asked for by the pick is
    // still pending, so the two meet in different orders.
    for (double pause = 0.1; pause < 1.2; pause += 0.1) {
        meetChild(2, static_cast<int>(cap));
        flick(cap);
        game.wait(1.5);
        ASSERT_TRUE(player.pick(bucket));  // closes the panel, and asks for a check
        game.wait(pause);
        game.move(centreOf(*game.shown("Arrow.png")));
        game.up();
        EXPECT_TRUE(player.waitForNextChild(5.2)) << pause;
    }
}

TEST_F(BeachTest, TheChildLeavesHoweverSoonAPickClosesTheLastPanel) {
    for (double pause = 0; pause < 1; pause += 0.1) {
        meetChild(2, static_cast<int>(ball));
        flick(ball);  // asks for a check
        game.wait(pause);
        flick(towel);
        game.wait(0.2);
        // The mask isn't wished for. Picking it closes the towel's panel, and with that the last
        // wish is done.
        ASSERT_TRUE(player.pick(mask));
        game.up();
        EXPECT_TRUE(player.waitForNextChild(5.3)) << pause;
    }
}

TEST_F(BeachTest, AToolInTheHandIsPutBackWhenTheChildIsDone) {
    meetChildWishingFor(ball);
    flick(ball);
    ASSERT_TRUE(player.pick(mask));
    game.slide({700, 300});
    // The finger is never lifted here, so it is the end of the child's turn that puts the mask
    // back.
    game.wait(1);
    EXPECT_TRUE(player.isOnShelf(mask));
    EXPECT_TRUE(isSettingPanelShown(game));
}

TEST_F(BeachTest, NoChildFollowsOnceThePlayerHasLeft) {
    meetChildWishingFor(ball);
    flick(ball);
    // Stops shortly before the next child is due. The three seconds after leaving cover the moment
    // when the new scene would have come.
    game.wait(4.6);
    const Game::Moment left = game.now();
    game.back();
    game.wait(3);
    EXPECT_EQ(game.hostCount(kNewScene, left), 0);
    EXPECT_TRUE(game.layer<LevelScreen>());
}

}  // namespace
}  // namespace sunquill::beach
