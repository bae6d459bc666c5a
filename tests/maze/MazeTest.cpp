/*
 * Plays level 5 as a child would and checks its rules: when touch is let in, what a bump does, how
 * a round is won and what leaving cancels. MazePlayer does the taking and leading, while the
 * checks read the game's record of sounds and host calls from a chosen moment on. That moment is
 * mostly noted after takeBoy(), so that the grab's own sound stays out of the lists.
 */
#include <gmock/gmock.h>

#include "Classes/maze/phase5.h"
#include "Classes/shell/LevelScreen.h"
#include "engine/scene/Label.h"
#include "tests/maze/MazePlayer.h"
#include "tests/support/LevelSteps.h"

namespace sunquill::maze {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kDoorSound = "sliding door close.mp3";
constexpr const char* kGrabSound = "key tap button.mp3";
constexpr Point kInFarWall{907, 700};

auto isWrongVoice() {
    return AnyOf("A AW NOT THAT 1 .mp3", "AWWW.mp3", "OOPS .mp3", "TRY AGAIN .mp3");
}
auto isPraise() {
    return AnyOf("GOOD .mp3", "GOOD JOB .mp3", "PERFECT .mp3", "THAT'S CORRECT .mp3");
}

class MazeTest : public testing::Test {
protected:
    MazeTest() { game.level(5); }

    Node* boy() { return game.shown("character.png"); }
    std::vector<std::string> soundsSince(Game::Moment moment) {
        return game.texts(Event::Kind::sound, moment);
    }
    // Searches from the newest event back, so in a later round it finds that round's sound. The
    // sound must have been played, as the result is used without a check.
    double timeOfLast(std::string_view sound) {
        return std::find_if(game.events().rbegin(), game.events().rend(),
                            [&](const Event& event) { return event.text == sound; })
            ->time;
    }
    // Does nothing when the wanted round is already running; it cannot go back to an earlier one.
    void playToRound(int round) {
        while (globals().keyLevelValue < round) {
            solveRound(game);
            ASSERT_TRUE(awaitNextRound(game));
        }
    }

    Game game;
};

class MazePlaythrough : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MazePlaythrough, IsFinishedByTouchesFromWhereverRandomPlayLeftIt) {
    const std::uint32_t seed = GetParam();
    Game game({.seed = seed});
    game.level(5);
    // Random play seldom wins, so it is helped on to a later round each time.
    for (std::uint32_t round = 0; round <= seed % 5; ++round) {
        game.monkeyInLevel(12, seed + round);
        solveRound(game);
    }
    game.monkeyInLevel(12, seed);
    playMaze(game);

    // Rounds begun, rounds celebrated and the final round number must all agree, however often
    // random play failed in between.
    EXPECT_EQ(game.hostCount("sendScreen sunquill_phase5"), 6);
    EXPECT_EQ(game.soundCount("PARTICLE 1.mp3"), 6);
    EXPECT_EQ(game.soundCount("HELP THE ROOM BOY TO REACH TO THE CORRECT ROOM.mp3"), 1);
    EXPECT_EQ(globals().keyLevelValue, 6);
    EXPECT_TRUE(isNextLevelPulsing(game));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MazePlaythrough, testing::Values(1, 2, 4));

TEST_F(MazeTest, TouchWaitsForTheCountdownAndInRound1ForTheGuide) {
    std::vector<std::string> counted;
    game.wait(0.5);
    // Four looks, one second apart, see only three texts, so the countdown must also be gone at
    // one of them.
    for (int second = 0; second < 4; ++second) {
        for (Node* const node : branchOf(game.scene())) {
            const auto* const label = dynamic_cast<Label*>(node);
            if (label && isShown(label)) counted.push_back(label->text());
        }
        game.wait(1);
    }
    EXPECT_THAT(counted, ElementsAre("2", "1", "Go"));  // "3" passes during the level's entrance

    // takeBoy() keeps pressing until he can be taken, so the grab marks the moment touch is let
    // in: 6.2 s after the countdown's sound in round 1, and 4 s in round 2. On the second pass
    // playToRound(2) has nothing left to do.
    for (const double wait : {6.2, 4.0}) {
        ASSERT_TRUE(takeBoy(game, {8, -8}));
        EXPECT_NEAR(timeOfLast(kGrabSound) - timeOfLast("321 go.mp3"), wait, 0.1);
        game.up();
        playToRound(2);
    }
}

TEST_F(MazeTest, TakingHimSendsTheGuideAwayAndShutsTheDoor) {
    const Point shut = game.find("phase5_L-door.png")->position();
    ASSERT_TRUE(game.waitForSound(kDoorSound, 7));
    game.wait(0.5);
    // A tap above the boy misses him, so the guide stays and the door's leaf remains 60 px up.
    game.tap(MazeStart + Point{0, 80});
    EXPECT_EQ(game.allShown("character.png").size(), 2);
    EXPECT_EQ(game.find("phase5_L-door.png")->position(), (shut + Point{0, 60}));

    game.down(MazeStart);
    game.wait(2);
    EXPECT_EQ(game.allShown("character.png").size(), 1);
    EXPECT_EQ(game.find("phase5_L-door.png")->position(), shut);
    // Still the one sound of the door opening: it has shut again without another.
    EXPECT_EQ(game.soundCount(kDoorSound), 1);
}

TEST_F(MazeTest, LetGoHeSlidesBackInSilence) {
    ASSERT_TRUE(takeBoy(game));
    const Game::Moment taken = game.now();
    game.slide({760, 400});
    EXPECT_EQ(boy()->position(), (Point{760, 420}));
    game.up();
    game.wait(0.3);
    EXPECT_EQ(boy()->position(), MazeStart);
    EXPECT_THAT(soundsSince(taken), IsEmpty());
}

TEST_F(MazeTest, EveryBumpIsMarkedButTheVoicesDoNotOverlap) {
    // Jumps in one move into the wall and returns the sounds since he was taken. The mark has to
    // appear where the finger was, while he is back at his start within 0.3 s.
    const auto bump = [&] {
        EXPECT_TRUE(takeBoy(game));
        const Game::Moment taken = game.now();
        game.move(kInFarWall);
        game.wait(0.3);
        game.up();
        EXPECT_EQ(boy()->position(), MazeStart);
        EXPECT_TRUE(game.shown("error.png"));
        EXPECT_EQ(game.find("error.png")->position(), kInFarWall);
        return soundsSince(taken);
    };
    EXPECT_THAT(bump(), ElementsAre(isWrongVoice()));
    // The first bump's voice is still taken to be speaking, so this one is marked but silent.
    // After another second the mark has gone and a voice is heard again.
    EXPECT_THAT(bump(), IsEmpty());
    game.wait(1);
    EXPECT_FALSE(game.shown("error.png"));
    EXPECT_THAT(bump(), ElementsAre(isWrongVoice()));
}

TEST_F(MazeTest, ObstaclesStopHimAsTheirRoundSays) {
    const auto bumpsAt = [&](Point place) {
        EXPECT_TRUE(takeBoy(game));
        // The finger goes 20 px below the wanted place, because he is held that far above it.
        game.move(place - Point{0, 20});
        game.up();
        game.wait(0.2);
        return game.shown("error.png") != nullptr;
    };
    // Gives the centre at which his right side is overlap px inside the picture's box. With the
    // box at x = 500, a boy 60 px wide and an overlap of 4, that is 474, and his side is at 504.
    const auto leftOf = [&](const char* picture, float overlap) {
        const Rect box = worldBox(*game.find(picture));
        return Point{box.x - boy()->size().width / 2 + overlap, box.centre().y};
    };
    // The graze comes before the real bump, whose mark stays up for a while and would be taken for
    // a second one.
    EXPECT_FALSE(bumpsAt(leftOf("phase5_level02-01.png", 4))) << "round 1 forgives a graze";
    EXPECT_TRUE(bumpsAt(leftOf("phase5_level02-01.png", 12)));
    playToRound(2);
    EXPECT_TRUE(bumpsAt(leftOf("phase5_level03.png", 4)));
    playToRound(4);
    EXPECT_FALSE(bumpsAt({494, 370})) << "the chair on the rug is only drawn";
}

TEST_F(MazeTest, ASolvedRoundIsCelebratedAndCannotBeWonTwice) {
    const Point shut = game.find("phase5_R-door.png")->position();
    ASSERT_TRUE(takeBoy(game));
    const Game::Moment taken = game.now();
    game.move({60, 390});  // in the door and the wall at once
    game.up();
    game.wait(1.5);
    // By now the round is won, so this second try must add neither a sound nor another win to the
    // list below.
    game.drag({{80, 389}, {90, 389}});  // from the very point where he vanished
    game.wait(2);

    // The door is heard twice, opening and then shutting behind him. The second time and the
    // particles may come in either order.
    EXPECT_THAT(soundsSince(taken),
                ElementsAre(kDoorSound, isPraise(), AnyOf(kDoorSound, "PARTICLE.mp3"),
                            AnyOf(kDoorSound, "PARTICLE.mp3"), "PARTICLE 1.mp3"));
    EXPECT_EQ(game.find("phase5_R-door.png")->position(), shut);
    EXPECT_FALSE(isNextLevelPulsing(game));
    ASSERT_TRUE(awaitNextRound(game));
    EXPECT_EQ(globals().keyLevelValue, 2);
}

TEST_F(MazeTest, LeavingJustBeforeTheNextRoundIsFinal) {
    for (const bool byBackKey : {true, false}) {
        game.level(5);
        solveRound(game);
        // Long enough for the celebration to be nearly over, so that the change to the next round
        // is about to happen when he leaves.
        game.wait(3.6);
        const Game::Moment left = game.now();
        byBackKey ? game.back() : game.tap(kNextLevelButton);
        game.wait(3);
        EXPECT_FALSE(game.layer<phase5>());
        EXPECT_EQ(game.layer<LevelScreen>() != nullptr, byBackKey);
        // A round that still started behind the new screen would send its screen name once more.
        EXPECT_EQ(game.hostCount("sendScreen sunquill_phase5", left), 0);
    }
}

}  // namespace
}  // namespace sunquill::maze
