/*
 * Decorates the room of level 7 through the steps of DecoratePlayer, and judges the result by the
 * pictures in the room, the sounds and the animation that is playing. The fixture enters the level
 * without waiting, so tests that need the panels at rest wait first. Moments taken with now()
 * separate the sounds of one step from those before it. Where a test taps during a list's drop or
 * a copy's flight, its short waits are the point of the test and must stay shorter than those
 * movements.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Classes/decorate/Phase7.h"
#include "Classes/kit/MenuPanel.h"
#include "engine/render/Png.h"
#include "tests/decorate/DecoratePlayer.h"
#include "tests/support/LevelSteps.h"

namespace sunquill::decorate {
namespace {

using testing::UnorderedElementsAreArray;

// Counts from 1, as the player's steps and the numbers in the picture names do.
enum { kBed = 1, kFloor, kWindow, kLamps, kWall, kBedBack };

class DecorateTest : public testing::Test {
protected:
    DecorateTest() { game.level(7); }

    std::vector<std::string> picturesShown(const std::string& pattern) {
        std::vector<std::string> pictures;
        for (const Node* const node : game.allShown(pattern)) pictures.push_back(pictureOf(*node));
        return pictures;
    }

    // Nothing else of the category is to be seen: no earlier variant, and no flying copy.
    void expectInRoom(int category, int variant) {
        static const std::vector<std::vector<std::string>> kThings{
            {"bed"},          {"floor"}, {"window", "door"},
            {"lamp", "lamp"}, {"wall"},  {"bed_back_part", "table"}};
        const auto& things = kThings[category - 1];
        for (const std::string& thing : things) {
            // A thing listed twice must be seen twice: lamps in variant 5 expect Phase7_lamp05.png
            // two times. The pattern below matches other variants too, so a leftover one makes the
            // lists differ.
            const std::vector expected(std::ranges::count(things, thing),
                                       "Phase7_" + thing + format("0%d.png", variant));
            EXPECT_THAT(picturesShown("Phase7_" + thing + "0?.png"),
                        UnorderedElementsAreArray(expected));
        }
    }

    // Whatever is drawn on the button lies inside its panel's view, and in the band that takes
    // taps.
    static void expectWhollyInReach(const Node& button) {
        const auto image = loadPng(std::filesystem::path(SUNQUILL_PACK_DIR) / pictureOf(button));
        ASSERT_TRUE(image);
        // The button has to be in view already, as there is no box to read otherwise.
        const Rect view = *shownBox(button);
        int cutOff = 0;
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                // Tests the middle of each pixel. Image rows count from the top and node
                // coordinates from the bottom, so row 0 of a picture 100 high lies at 99.5.
                // Transparent pixels may stick out, since nothing is drawn there.
                const Point at = button.toWorld({x + 0.5f, image->height() - y - 0.5f});
                const bool inReach = view.contains(at) && kDecorationBand.holds(at);
                cutOff += image->at(x, y).alpha > 0 && !inReach;
            }
        }
        EXPECT_EQ(cutOff, 0) << pictureOf(button);
    }

    // Sums over the voices, so that a test need not know which of them the game picks.
    int praiseCount(Game::Moment since) {
        int count = 0;
        for (const char* const voice :
             {"BEAUTIFUL.mp3", "GOOD 1 .mp3", "FANTASTIC .mp3", "NICE CHOICE .mp3", "TERRIFIC .mp3",
              "THAT'S NICE .mp3", "VERY GOOD .mp3", "WONDERFUL.mp3"}) {
            count += game.soundCount(voice, since);
        }
        return count;
    }

    Node* hand() { return game.shown("Indication_Hand.png"); }
    Node* itemArrow(const char* picture) { return arrowOf(game, Panel::items, picture); }
    std::string_view mood() { return game.layer<SkeletonAnimation>()->playing(); }

    Game game;
};

TEST(DecoratePlaythrough, FinishesFromWhereverRandomPlayLeftIt) {
    for (const std::uint32_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        Game game({.seed = seed});
        game.level(7);
        // Lengths of 0, 40, 80 and 120, so the first seed plays a level that random play has not
        // touched.
        game.monkeyInLevel(40.0 * (seed - 1), seed);
        playDecorate(game);
        EXPECT_EQ(game.soundCount(kClosingVoice), 1);
        EXPECT_TRUE(isNextLevelPulsing(game));
    }
}

TEST_F(DecorateTest, EveryButtonIsInReachAndGivesItsVariantToATouchOffItsCentre) {
    // Touches 8 pixels off the centre on both axes. Over the eight variants each diagonal comes up
    // twice, as (variant + 3) % 4 runs through 0 to 3 two times.
    constexpr std::array<Point, 4> kMisses{{{8, 8}, {-8, 8}, {8, -8}, {-8, -8}}};
    game.wait(1);
    for (int category = kBed; category <= kBedBack; ++category) {
        expectWhollyInReach(*reachCategory(game, category));
        openCategory(game, category, kMisses[category % 4]);
        for (const int variant : {8, 7, 6, 5, 4, 3, 2, 1}) {
            const Node* const item = reachItem(game, category, variant);
            ASSERT_TRUE(item);
            expectWhollyInReach(*item);
            chooseItem(game, category, variant, kMisses[(variant + 3) % 4]);
            expectInRoom(category, variant);
        }
    }
    // Said once, although 48 items have been chosen by now.
    EXPECT_EQ(game.soundCount(kClosingVoice), 1);
}

TEST_F(DecorateTest, ACopyFliesFromTheFingerAndNoSecondItemIsTakenMeanwhile) {
    game.wait(1);
    openCategory(game, kBed);
    const Point finger = centreOf(*reachItem(game, kBed, 2));
    game.tap(finger);
    // The tap has only just been made, so this bed is the flying copy and must still be close to
    // the finger.
    const Node* const copy = game.find("Phase7_bed02.png");
    ASSERT_TRUE(copy);
    EXPECT_NEAR(copy->position().x, finger.x, 40);
    EXPECT_NEAR(copy->position().y, finger.y, 10);

    game.tapPicture("Phase7_Pannel_bed03.png");
    // The old bed stays until the copy lands, and the tap on the third item must have no effect.
    EXPECT_TRUE(game.shown("Phase7_bed01.png"));
    game.wait(1);
    expectInRoom(kBed, 2);
}

TEST_F(DecorateTest, AChoiceFromANewListInMidFlightLeavesNoCopyBehind) {
    game.wait(1);
    openCategory(game, kBed);
    game.tapPicture("Phase7_Pannel_bed02.png");
    game.tapPicture("Phase7_button1.png");
    // The limit of 0.4 seconds is shorter than the 0.6 that the player's steps allow for a flight,
    // so the second choice is made while the first copy is under way.
    ASSERT_TRUE(game.waitForPicture("Phase7_Pannel_bed07.png", 0.4));
    game.tapPicture("Phase7_Pannel_bed08.png");
    game.wait(1);
    expectInRoom(kBed, 8);
}

TEST_F(DecorateTest, TheLaterLampsHangHigherAndTheLaterTablesAreTaller) {
    game.wait(1);
    const auto heightOf = [this](const char* picture) { return game.shown(picture)->position().y; };
    for (const auto& [category, picture] :
         {std::pair{kLamps, "Phase7_lamp0?.png"}, {kBedBack, "Phase7_table0?.png"}}) {
        openCategory(game, category);
        chooseItem(game, category, 4);
        // Variants 4 and 5 are the two sides of the step in height.
        const float low = heightOf(picture);
        chooseItem(game, category, 5);
        EXPECT_GT(heightOf(picture), low + 60);
    }
}

TEST_F(DecorateTest, EveryThirdChangeOfOneCategoryIsPraisedThoughNothingChanges) {
    game.wait(2);
    // Voices from the level's opening are left out of the count.
    const auto welcomed = game.now();
    for (const int category : {kBed, kWindow, kFloor}) {
        openCategory(game, category);
        chooseItem(game, category, 1);
    }
    // By now four items have been chosen but just two of them floors, so the changes are not added
    // up across categories. The next floor is the third, and is praised although the variant stays
    // the same.
    chooseItem(game, kFloor, 1);
    EXPECT_EQ(praiseCount(welcomed), 0);
    chooseItem(game, kFloor, 1);
    EXPECT_EQ(praiseCount(welcomed), 1);
}

TEST_F(DecorateTest, OnlyTheSixthCategoryCompletesTheRoom) {
    game.wait(1);
    // Six choices but five categories, as the window comes twice. Opening the floor's list must
    // not complete the room either.
    for (const int category : {kWall, kBedBack, kLamps, kBed, kWindow, kWindow}) {
        openCategory(game, category);
        chooseItem(game, category, 3);
    }
    openCategory(game, kFloor);
    EXPECT_EQ(game.soundCount(kClosingVoice), 0);

    const auto before = game.now();
    chooseItem(game, kFloor, 3);
    // The closing voice has to come before the sparkle. Were it missing, find() would return the
    // end of the list and the comparison would fail.
    const auto sounds = game.texts(Event::Kind::sound, before);
    EXPECT_LT(std::ranges::find(sounds, kClosingVoice),
              std::ranges::find(sounds, "sparkle for objects.mp3"));
}

TEST_F(DecorateTest, ItemArrowsRestWhileAListDropsInAndDimmedArrowsAreSilent) {
    // Directly after entry the items' arrow is not shown at all.
    EXPECT_FALSE(itemArrow("Phase7_next.png"));
    game.wait(1);
    game.tapNode(arrowOf(game, Panel::categories, "Phase7_back.png"));
    game.tapPicture("Phase7_button1.png");
    // At 0.7 seconds the list is still dropping in, so its arrow must not answer. At 1.2 it rests
    // on its first page, where the back arrow is dimmed. The count of 0 also covers the tap on the
    // categories' back arrow above.
    game.wait(0.7);
    game.tapNode(itemArrow("Phase7_next.png"));
    game.wait(0.5);
    game.tapNode(itemArrow("Phase7_back.png"));
    EXPECT_EQ(game.soundCount("Other button.mp3"), 0);

    game.tapNode(itemArrow("Phase7_next.png"));
    EXPECT_EQ(game.soundCount("Other button.mp3"), 1);
}

TEST_F(DecorateTest, HastyTapsNeverLeaveALitArrowDeaf) {
    game.wait(1);
    openCategory(game, kBed);
    ASSERT_TRUE(reachItem(game, kBed, 8));
    game.tapNode(itemArrow("Phase7_back.png"));
    game.tapPicture("Phase7_button2.png");
    // The tap comes a quarter of a second into the new list. Reaching both the last and the first
    // item afterwards proves that the arrows work in both directions again.
    game.wait(0.25);
    game.tapNode(itemArrow("Phase7_next.png"));
    game.wait(2);
    EXPECT_TRUE(reachItem(game, kFloor, 8));
    EXPECT_TRUE(reachItem(game, kFloor, 1));
}

TEST_F(DecorateTest, TheHandPointsAtACategoryAndReturnsAfterALongPause) {
    ASSERT_TRUE(game.waitUntil([this] { return hand(); }, 2));
    // In the hand's own pixels, so that the tap lands where the finger points.
    constexpr Point kFingertip{18, 84};
    game.tap(hand()->toWorld(kFingertip));
    game.wait(1.1);
    EXPECT_TRUE(game.shown("Phase7_Pannel_bed01.png"));
    // About 35 seconds after the tap the hand must still be away, and within the next 3 it must be
    // back.
    EXPECT_FALSE(game.waitUntil([this] { return hand(); }, 34));
    EXPECT_TRUE(game.waitUntil([this] { return hand(); }, 3));
}

TEST_F(DecorateTest, TheCleanerSulksOnTimeWhateverTheTouchesUntilTheNextOne) {
    constexpr Point kOnTheRug{470, 100};
    game.wait(30);
    game.tap(kOnTheRug);
    // The touch at 30 seconds does not put the sulking off: it must begin by second 39, and last
    // until a finger comes down, without waiting for the release.
    ASSERT_TRUE(game.waitUntil([this] { return mood() == "Sad"; }, 9));
    EXPECT_FALSE(game.waitUntil([this] { return mood() != "Sad"; }, 10));
    game.down(kOnTheRug);
    EXPECT_EQ(mood(), "Ideal");
}

}  // namespace
}  // namespace sunquill::decorate
