/*
 * Plays the game from its launch and checks the main screen through the event log, the speaker and
 * the scene. Each test owns its Game and moves it on with waits, so what a tap does depends on the
 * seconds played before it. A moment taken from the log before a step limits later queries to what
 * that step caused. When the Game is destroyed, an unexpected logged error fails the test too.
 */
#include <set>

#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/shell/ShellSteps.h"

namespace sunquill {
namespace {

constexpr const char* kTitleVoice = "SUNQUILL.mp3";
constexpr const char* kBirdsong = "Bird sound - Main Screen.mp3";

TEST(MainScreen, TheTitleSaysItsNameWhenTappedButNeverOverItself) {
    Game game;
    game.wait(2);
    ASSERT_TRUE(game.tapPicture("Main_title.png"));
    EXPECT_EQ(game.soundCount(kTitleVoice), 1);

    game.wait(0.4);
    game.tap({100, 100});
    EXPECT_EQ(game.soundCount(kTitleVoice), 1);
    game.tapPicture("Main_title.png");
    EXPECT_EQ(game.soundCount(kTitleVoice), 2);

    // Counted from the second tap, a tap after 1.5 s adds no sound and one after 2 s does, so the
    // two waits enclose the moment when the title answers again.
    game.wait(1.5);
    game.tapPicture("Main_title.png");
    EXPECT_EQ(game.soundCount(kTitleVoice), 2);
    EXPECT_FALSE(game.find("Main_title.png")->hasActions());
    EXPECT_EQ(centreOf(*game.find("Main_title.png")), (Point{573, 575}));

    game.wait(0.5);
    game.tapPicture("Main_title.png");
    EXPECT_EQ(game.soundCount(kTitleVoice), 3);
}

TEST(MainScreen, PlayLeadsOnOnceAndEndsTheBirdsong) {
    Game game;
    game.wait(4);
    EXPECT_EQ(game.soundCount(kBirdsong), 2);
    EXPECT_EQ(game.hostCount("mainScreenTrue"), 1);

    const auto pressed = game.now();
    game.tapPicture("Main_play.png");
    // The back key and a second press follow right after the first press, and neither may add a
    // sound, a screen or a call to the host.
    game.back();
    tapAndSettle(game, "Main_play.png");
    EXPECT_EQ(game.soundCount("PARTICLE.mp3"), 1);
    EXPECT_EQ(game.hostCount("getInstance"), 0);
    EXPECT_THAT(screensBuilt(game, pressed), ElementsAre("LevelScreen"));
    EXPECT_FALSE(game.waitForSound(kBirdsong, 5));
}

TEST(MainScreen, TheBackKeyWaitsThenClosesThePopupThenGoesToTheHost) {
    Game game;
    game.wait(0.8);
    game.back();
    EXPECT_EQ(game.hostCount("getInstance"), 0);

    game.wait(kSettleSeconds);
    tapAndSettle(game, "Main_multy.png");
    const auto open = game.now();
    game.back();
    // Since find also sees hidden nodes, the box must be gone from the scene, not merely
    // invisible.
    EXPECT_FALSE(game.find("PopUp_Box.png"));
    game.back();
    EXPECT_THAT(hostCalls(game, open), ElementsAre("mainScreenTrue", "showMore", "getInstance"));
}

TEST(MainScreen, TheBackKeyKnowsNothingOfAnEarlierScreensPopup) {
    Game game;
    goToLevelScreen(game);
    game.tap({850, 700});  // home, and before it takes effect the popup
    tapAndSettle(game, "Main_multy.png");
    ASSERT_TRUE(game.layer<Main_Screen>());

    const auto arrived = game.now();
    game.back();
    // A popup still remembered from the level screen would put its own closing calls in this list.
    EXPECT_THAT(hostCalls(game, arrived), ElementsAre("getInstance"));
}

TEST(MainScreen, TheSwitchesSilenceTheirSoundAndLastAcrossScreens) {
    Game game;
    game.wait(kSettleSeconds);
    tapAndSettle(game, "Setting_3.png");
    EXPECT_EQ(game.speaker().musicVolume, 0);
    EXPECT_EQ(game.speaker().effectsVolume, 1);
    tapAndSettle(game, "Setting_4.png");
    EXPECT_EQ(game.speaker().effectsVolume, 0);
    EXPECT_EQ(game.soundCount("Other button.mp3"), 1);

    goToLevelScreen(game);
    game.back();
    game.wait(kSettleSeconds);
    tapAndSettle(game, "Setting_sound-off.png");
    tapAndSettle(game, "Setting_vocal-off.png");
    EXPECT_EQ(game.speaker().musicVolume, 1);
    EXPECT_EQ(game.speaker().effectsVolume, 1);
    EXPECT_TRUE(game.shown("Setting_3.png") && game.shown("Setting_4.png"));
}

TEST(MainScreen, PutsBackWhatTheLevelsRemember) {
    Game game;
    goToLevelScreen(game);
    Globals& state = globals();
    // None of the values expected below is 3, so a field that was left alone would show.
    state.character = state.dress_check = state.cap_check = state.shose_check = 3;
    game.back();
    EXPECT_THAT(
        (std::array{state.character, state.dress_check, state.cap_check, state.shose_check}),
        ElementsAre(0, 4, 5, 1));
}

// A look that a skeleton lacks, or a sound that is missing, is an error and fails the game.
TEST(MainScreen, TheChildrenPlayEveryLookOfTheirTables) {
    Game game;
    std::uint32_t row = 0;
    // The source reads row by reference, so each step of the loop below changes what later draws
    // get.
    setRandomSource([&] { return row; });
    game.wait(1);

    std::vector<std::pair<SkeletonAnimation*, std::set<std::string>>> seen;
    for (Node* const node : branchOf(game.scene())) {
        if (auto* const child = dynamic_cast<SkeletonAnimation*>(node)) seen.push_back({child, {}});
    }
    constexpr std::uint32_t kLongestTable = 21;
    for (; row <= kLongestTable; ++row) {
        // Rows 0 to 21 are held for 4 s each, 88 s in all, and every frame is sampled so that a
        // short look is not missed.
        for (long frame = 0; frame < Game::framesIn(4); ++frame) {
            game.frame();
            for (auto& [child, animations] : seen) animations.emplace(child->playing());
        }
    }

    // Each child's looks, and its one or two idle loops.
    std::vector<std::size_t> counts;
    for (const auto& [child, animations] : seen) counts.push_back(animations.size());
    EXPECT_THAT(counts, ElementsAre(11 + 1, 21 + 2, 9 + 2, 4 + 1));
}

}  // namespace
}  // namespace sunquill
