/*
 * Plays the swimming pool level through touches and the back key, and checks it by the pictures,
 * positions, sounds and animations that result. RandomPlay mixes bursts of random input with steps
 * of the automatic player, then counts what a finished level must have produced. The Pool tests
 * start level 1 afresh, let reach() bring it to the stage they need, and make their own exact
 * gestures from there. The waits between gestures are part of the checks, because the level reacts
 * to time as well as to touches.
 */
#include <gmock/gmock.h>

#include "Classes/shell/LevelScreen.h"
#include "Classes/shell/SettingPanel.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/pool/PoolPlayer.h"

namespace sunquill::pool {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kHand = "Indication_Hand.png";
constexpr const char* kDone = "Phase1_done.png";
constexpr const char* kPickUp = "tap button.mp3";
constexpr const char* kPlaced = "object put in shadow.mp3";
constexpr const char* kPutInPlace = "PUT THE OBJECTS IN THE CORRECT PLACE .mp3";
constexpr const char* kThanks = "THANKS FOR ALL THE HELP .mp3";
constexpr Point kBin{257, 135};
constexpr Point kBasket{732, 131};
constexpr Point kOpenWater{520, 280};

class RandomPlay : public testing::TestWithParam<std::uint32_t> {};

// Random play comes between the player's own moves, so that every stage gets its share.
TEST_P(RandomPlay, LeavesALevelThatCanBeFinished) {
    const std::uint32_t seed = GetParam();
    Game game({.seed = seed});
    game.level(1);
    for (std::uint32_t round = 0; round < 60 && !isPoolComplete(game); ++round) {
        const bool kidsAreThere = game.shown(kSprayIcon) != nullptr;
        // The first number is 40 once the spray shows and otherwise runs from 1 to 4: seed 2 in
        // round 5 gives 1 + 7 % 4 = 4. The second, 205 in that case, is different for every round
        // of the three seeds, as each plays fewer than 100 rounds.
        game.monkeyInLevel(kidsAreThere ? 40 : 1 + (seed + round) % 4, seed * 100 + round);
        playPoolStep(game);
    }
    playPool(game);
    // The counts are exact, so a piece that random input delivers twice fails here just as one
    // that gets lost.
    EXPECT_EQ(game.soundCount("dust put in dustbin.mp3"), 5);
    EXPECT_EQ(game.soundCount("towel put in bucket.mp3"), 4);
    // Four chairs and three toys make this sound when they land on their outlines.
    EXPECT_EQ(game.soundCount(kPlaced), 4 + 3);
    EXPECT_EQ(game.soundCount(kPutInPlace), 2);
    EXPECT_EQ(game.soundCount(kThanks), 1);
    EXPECT_EQ(game.allShown("Phase1_move_umbrella*").size(), 4u);
    for (const char* const leftover : {"*garbage*", "Phase1_towel*", "*basket*", "*dustbean*",
                                       "*-hint.png", "*movable*", "*move_chair*", "Arrow.png"}) {
        EXPECT_FALSE(game.shown(leftover)) << leftover;
    }
}

INSTANTIATE_TEST_SUITE_P(Pool, RandomPlay, testing::Values(1, 2, 3));

class Pool : public testing::Test {
protected:
    Pool() { game.level(1); }

    // A player that gets stuck fails the test but does not end it, so the lines after this call
    // still run.
    void reach(const std::string& picture) {
        playPoolUntil(game, picture);
        game.wait(2);
    }

    // Waits for a whole pass of the hand, and drags from its fingertip's start to its end.
    bool followHand(double patience) {
        // Only to be called while the hand is visible, since the result of shown() is used without
        // a check.
        const auto tip = [&] { return centreOf(*game.shown(kHand)) - Point{50, 0}; };
        const auto isGone = [&] { return !game.shown(kHand); };
        // A hand that is already on its way is left to vanish first, because its start has been
        // missed and the drag would begin halfway.
        if (!game.waitUntil(isGone, 5) || !game.waitForPicture(kHand, patience)) return false;
        const Point from = tip();
        Point to = from;
        // Each frame overwrites the end until the hand disappears, which leaves the last place it
        // pointed at.
        for (; !isGone(); game.frame()) to = tip();
        game.drag({from, to});
        return true;
    }

    // Every such thing is taken by a touch that is a little off its centre.
    void expectEasyToTake(const std::string& picture) {
        const std::vector<Node*> things = game.allShown(picture);
        // A pattern that matches nothing would skip the loops and pass.
        ASSERT_FALSE(things.empty()) << picture;
        for (const Node* const thing : things) {
            for (const Point miss : {Point{-8, -8}, {8, -8}, {-8, 8}, {8, 8}}) {
                const Point centre = centreOf(*thing);
                game.down(centre + miss);
                game.move({512, 20});
                // Checked while the finger is still down, because a thing dropped away from its
                // place goes home again. The touch is only about 11 off the centre, so more than
                // 30 means that the thing has moved with the finger.
                EXPECT_GT(distance(centreOf(*thing), centre), 30) << pictureOf(*thing);
                game.up();
            }
        }
    }

    Node* umbrella(std::size_t index) {
        std::vector<Node*> found = game.allShown("Phase1_*umbrella[.0]*");
        // Sorting by x makes the index count from the left, whatever order the scene holds the
        // umbrellas in.
        std::ranges::sort(found, {}, [](const Node* node) { return node->position().x; });
        return found.at(index);
    }
    void openUmbrella(std::size_t index) {
        for (int tap = 0; tap < 3; ++tap) game.tapNode(umbrella(index));
        game.wait(1.1);
    }

    // Hidden towels are found as well, so a child can be looked up before it has been given one.
    Node* wornTowel(std::size_t kid) { return game.findAll("Phase1_use_towel*").at(kid); }
    std::string animationOf(std::size_t kid) {
        // Relies on the towel hanging directly under the child's skeleton, as the cast does not
        // check it.
        return std::string(static_cast<SkeletonAnimation*>(wornTowel(kid)->parent())->playing());
    }

    Game game;
};

TEST_F(Pool, OpensWithItsVoicesAndAWaitForTheBackKey) {
    // Pressed right at the start, the key has no effect and the voices below still come in their
    // order. Once the last of them has begun, the same key leads to the level screen.
    game.back();
    EXPECT_FALSE(game.shown("Phase1_dustbean-front.png"));
    ASSERT_TRUE(game.waitForSound("PUT THE GARBAGE IN THE DUST BINN.mp3", 3.2));
    EXPECT_THAT(
        game.texts(Event::Kind::sound),
        ElementsAre("dustbin & bucket come in-out.mp3", "TIME TO CLEAN THE SWIMMING POOL AREA.mp3",
                    "PUT THE GARBAGE IN THE DUST BINN.mp3"));
    EXPECT_EQ(game.hostCount("sendScreen sunquill_Phase1"), 1);
    game.back();
    EXPECT_TRUE(game.layer<LevelScreen>());
}

TEST_F(Pool, LaterStagesTakeNoTouchYet) {
    game.drag({{425, 470}, {315, 481}});
    game.tap({135, 650});
    EXPECT_EQ(game.soundCount(kPickUp) + game.soundCount("Umbrella tap.mp3"), 0);
}

TEST_F(Pool, AMissGoesHomeAndBringsBackTheSettings) {
    const Node* const peel = game.shown("Phase1_garbage05.png");
    const Node* const settings = game.layer<SettingPanel>()->nextLevelItem;
    const Point home = peel->position();
    game.down(home);
    game.slide(kBasket);
    // The picture in the hand rides 50 above the finger, so 131 becomes 181.
    EXPECT_EQ(game.shown("Phase1_move_garbage05.png")->position(), (kBasket + Point{0, 50}));
    EXPECT_FALSE(isShown(peel) || isShown(settings));
    game.up();
    EXPECT_EQ(peel->position(), home);
    EXPECT_TRUE(isShown(peel) && isShown(settings));
    EXPECT_FALSE(game.shown("Phase1_move_garbage05.png"));
}

TEST_F(Pool, APulseThatStartsInTheHandDoesNotUndoTheDelivery) {
    game.wait(2);
    for (const auto& [picture, container] :
         {std::pair{"Phase1_towel01.png", kBasket}, {"Phase1_garbage01.png", kBin}}) {
        const Node* const piece = game.shown(picture);
        game.tapNode(piece);  // the pulse is due in 5 s
        game.down(centreOf(*piece));
        game.slide(kOpenWater);
        // Six seconds in the hand outlast the five until the pulse, which therefore falls due in
        // the middle of the drag.
        game.wait(6);
        game.slide(container);
        game.up();
        // Gives a pulse that is still running the time to scale the delivered piece up from 0
        // again.
        game.wait(8);
        EXPECT_FALSE(game.shown(picture)) << picture;
        EXPECT_EQ(piece->scaleX(), 0) << "the hand would go on pointing at " << picture;
    }
}

TEST_F(Pool, ADeliveryBeforeTheDustbinHasComeDoesNotKeepItAway) {
    // No wait comes first, so the piece is dropped where the dustbin is going to stand but has not
    // arrived yet.
    game.dragPicture("Phase1_garbage05.png", {kBin});
    ASSERT_EQ(game.soundCount("dust put in dustbin.mp3"), 1);
    game.wait(2);
    EXPECT_EQ(game.find("Phase1_dustbean-front.png")->position(), kBin);
}

TEST_F(Pool, TheHandAloneLeadsThroughTheCleanUpAndTheChairs) {
    // Five pieces of garbage and four towels, as the two counts below confirm.
    for (int piece = 0; piece < 9; ++piece) ASSERT_TRUE(followHand(30)) << piece;
    EXPECT_EQ(game.soundCount("dust put in dustbin.mp3"), 5);
    EXPECT_EQ(game.soundCount("towel put in bucket.mp3"), 4);
    for (int chair = 1; chair <= 4; ++chair) {
        ASSERT_TRUE(followHand(15));
        ASSERT_EQ(game.soundCount(kPlaced), chair);
    }
    EXPECT_TRUE(game.waitForSound("OPEN THE UMBRELLAS .mp3", 1.1));
    game.wait(1);
    // 40 s is longer than the hand was given to appear at any step above, so a slow hand would
    // still be caught.
    EXPECT_FALSE(game.waitForPicture(kHand, 40)) << "it shows something that is gone";
}

TEST_F(Pool, ATouchALittleOffCentreTakesEachThing) {
    expectEasyToTake("Phase1_garbage0?.png");
    expectEasyToTake("Phase1_towel0?.png");
    reach("Phase1_chair-hint.png");
    expectEasyToTake("Phase1_chair.png");
    reach("Phase1_pannel_toy01.png");
    expectEasyToTake("Phase1_pannel_toy0?.png");
    reach(kSprayIcon);
    expectEasyToTake("Phase1_panel_char_tool?.png");
}

TEST_F(Pool, AToyIsPlacedByAFingerThatJumpsOntoItsOutline) {
    reach("Phase1_pannel_toy01.png");
    for (int toy = 1; toy <= 3; ++toy) {
        game.down(centreOf(*game.shown(format("Phase1_pannel_toy0%d.png", toy))));
        game.move(centreOf(*game.shown(format("Phase1_toy0%d-hint.png", toy))));
        game.up();
        EXPECT_TRUE(game.shown(format("Phase1_use_toy0%d.png", toy))) << toy;
    }
}

TEST_F(Pool, ThePanelFollowsTheUmbrellasAndDoneWaitsForAllFour) {
    reach("Arrow.png");
    for (const Node* const arrow : game.allShown("Arrow.png")) game.tapNode(arrow);
    EXPECT_EQ(game.allShown("Phase1_umbrella01-02.png").size(), 4u);
    EXPECT_FALSE(game.shown("Arrow.png"));

    openUmbrella(0);
    game.tapNode(umbrella(1));
    game.wait(1.1);
    EXPECT_FALSE(game.shown(kDone)) << "a tap on a closed umbrella closes the panel";
    game.tapNode(umbrella(0));
    game.wait(1.1);
    game.tapNode(umbrella(1));
    game.wait(1.1);
    game.tapPicture("Pannel_umbrella03.png");
    game.tapPicture("Pannel_umbrella02.png");  // too soon
    game.wait(1.1);
    // Umbrella 0 keeps design 1 and only umbrella 1 changes, to design 3: the panel serves the
    // umbrella that was tapped last, and the tap on design 2 that followed at once is dropped.
    EXPECT_EQ(pictureOf(*umbrella(0)), "Phase1_move_umbrella001.png");
    EXPECT_EQ(pictureOf(*umbrella(1)), "Phase1_move_umbrella003.png");

    game.tapPicture(kDone);
    // Only two umbrellas are open here, so done must not move the level on.
    EXPECT_FALSE(game.waitForSound(kPutInPlace, 2));
    openUmbrella(2);
    openUmbrella(3);
    game.tapPicture(kDone);
    game.tapPicture(kDone);
    game.wait(2);
    // One of the two was spoken before the umbrellas were opened, and the second tap on done must
    // not add a third.
    EXPECT_EQ(game.soundCount(kPutInPlace), 2);
    game.tapNode(umbrella(0));
    EXPECT_FALSE(game.waitForPicture(kDone, 1));
}

TEST_F(Pool, EveryDesignCanBeChosen) {
    const auto chooseEach = [&](const char* buttons, const char* worn, const Node* wearer) {
        for (int design = 1; design <= 8; ++design) {
            ASSERT_TRUE(game.tapNode(game.pageTo(format(buttons, design), "Phase1_right.png")));
            game.wait(1.5);
            // A preview may show the same design beside the wearer for a while, so this asks only
            // that the wearer is among them. After the loop the wearer must be the only one left.
            EXPECT_THAT(game.allShown(format(worn, design)), testing::Contains(wearer));
        }
        EXPECT_THAT(game.allShown(format(worn, 8)), ElementsAre(wearer)) << "the preview stays";
    };
    reach("Arrow.png");
    openUmbrella(0);
    chooseEach("Pannel_umbrella0%d.png", "Phase1_move_umbrella00%d.png", umbrella(0));
    reach(kTowelIcon);
    carryToKid(game, kTowelIcon, 3);
    game.wait(2.5);
    chooseEach("Phase1_pannel_towel0%d.png", "Phase1_use_towel0%d.png", wornTowel(3));
}

TEST_F(Pool, TheHandShowsHowToGiveATowel) {
    reach("Phase1_use_toy03.png");
    ASSERT_TRUE(followHand(3));
    EXPECT_TRUE(isShown(wornTowel(0)));
}

TEST_F(Pool, AGiftIsTakenOnTheChildAndNotOnlyOnItsArrow) {
    constexpr Point kFarSideOfChest{-15, 40};
    reach(kSprayIcon);
    for (std::size_t kid = 0; kid < 4; ++kid) {
        const Game::Moment before = game.now();
        game.down(centreOf(*game.shown(kSprayIcon)));
        game.move(centreOf(*game.findAll("Phase1_chair.png").at(kid)) + kFarSideOfChest);
        game.up();
        game.wait(2);
        // One gift plays the sound twice. Counting from the moment before it leaves out the gifts
        // to the earlier children.
        EXPECT_EQ(game.soundCount("Spray.mp3", before), 2) << kid;
    }
}

TEST_F(Pool, OneChildWithAllThreeCompletesTheLevel) {
    reach(kSprayIcon);
    carryToKid(game, kSprayIcon, 0);
    EXPECT_EQ(animationOf(0), "Claping_EB_P1");
    game.wait(2);
    carryToKid(game, kDrinkIcon, 2);
    game.wait(6);
    carryToKid(game, kTowelIcon, 2);
    game.wait(2.5);
    EXPECT_FALSE(game.shown(kSprayIcon));
    game.tapPicture("Phase1_pannel_towel02.png");
    game.tapPicture(kDone);
    // Child 0 has had the spray, child 2 the drink and the towel. Gifts count for each child
    // apart, so these three do not finish the level, even after 7 s, which is longer than the
    // thanks take below.
    EXPECT_FALSE(game.waitForSound(kThanks, 7));

    carryToKid(game, kSprayIcon, 2);
    EXPECT_EQ(animationOf(2), "Ideal_Happy_p1");
    // The two waits together pin the thanks to between 4.9 and 5.1 s after the last gift.
    EXPECT_FALSE(game.waitForSound(kThanks, 4.9));
    EXPECT_TRUE(game.waitForSound(kThanks, 0.2));
    game.tap(kOpenWater);
    EXPECT_FALSE(game.waitForSound(kThanks, 6));
}

TEST_F(Pool, WhileAChildDrinksOnlyTheOthersCanBeGivenADrink) {
    reach(kDrinkIcon);
    carryToKid(game, kDrinkIcon, 2);
    // There are no waits from here on, so the gestures below fall within the drink of child 2,
    // which is still going on at the end.
    const Game::Moment drinking = game.now();
    game.tapPicture(kSprayIcon);
    EXPECT_EQ(game.soundCount(kPickUp, drinking), 0);
    carryToKid(game, kDrinkIcon, 2);
    EXPECT_EQ(game.soundCount("juice drink.mp3", drinking), 0);
    carryToKid(game, kDrinkIcon, 3);
    EXPECT_EQ(animationOf(2), "Drink");
    EXPECT_EQ(animationOf(3), "Drink");
}

TEST_F(Pool, TheChildrenSulkWhenLeftAloneUntilTheNextTouch) {
    reach(kSprayIcon);
    game.tap(kOpenWater);
    // The sulk has to set in between 34 and 46 s after the last touch: not yet here, but on all
    // four children 12 s later.
    game.wait(34);
    EXPECT_THAT(animationOf(0), Not(HasSubstr("Sad")));
    game.wait(12);
    for (std::size_t kid = 0; kid < 4; ++kid) EXPECT_EQ(animationOf(kid), "Ideal_Sad_p1");
    game.tap(kOpenWater);
    // No wait comes before this, as the touch has to end the sulk at once.
    for (std::size_t kid = 0; kid < 4; ++kid) EXPECT_EQ(animationOf(kid), "Ideal_p1");
}

}  // namespace
}  // namespace sunquill::pool
