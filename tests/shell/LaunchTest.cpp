/*
 * Checks how a run starts and how it sits out a stay in the background. The first frames bring the
 * splash and then the main screen, while settings left by an earlier banner and drafts left by
 * stopped writes are dealt with as the game is built, so those tests look at the result without
 * running a frame. Tests that need an earlier run's leftovers put them in a temporary folder and
 * then build a game on it.
 */
#include "Classes/shell/SplashActivity.h"
#include "Classes/shell/StoredSettings.h"
#include "engine/storage/Files.h"
#include "tests/engine/EngineTest.h"
#include "tests/shell/ShellSteps.h"

namespace sunquill {
namespace {

TEST(Launch, ShowsTheSplashForOneFrameAndThenTheMainScreen) {
    Game game;
    // Single frames, not a wait, because the splash is gone by the second one.
    game.frame();
    EXPECT_TRUE(game.layer<SplashActivity>());
    EXPECT_TRUE(game.shown("splash_wrenfold.png"));

    game.frame();
    EXPECT_TRUE(game.layer<Main_Screen>());
    game.wait(1);
    // Only the main screen is reported as built; the splash is not.
    EXPECT_THAT(screensBuilt(game, Game::Moment::launch), ElementsAre("Main_Screen"));
    EXPECT_THAT(game.texts(Event::Kind::music), ElementsAre("screeen 2.mp3"));
    EXPECT_THAT(hostCalls(game, Game::Moment::launch).front(),
                testing::StartsWith("setTrackerWithTrackingId"));
}

TEST(Launch, ForgetsTheBannerOfAnEarlierRun) {
    const playback::TemporaryFolder data;
    {
        // This game ends with the block, leaving a half-size scene and a banner at the top in its
        // settings for the next one to find.
        Game earlier({.dataFolder = data.path()});
        store(kScaleRatio, 0.5f);
        store(kAdGravityBottom, false);
    }
    Game game({.dataFolder = data.path()});
    EXPECT_EQ(settings().getFloat(kScaleRatio), 1);
    EXPECT_TRUE(settings().getBool(kAdGravityBottom));
}

// A write that a crash or a kill stopped leaves its draft, and another player's may be at work.
TEST(Launch, RemovesOnlyTheDraftsThatStoppedWritesOfItsOwnFilesLeft) {
    const playback::TemporaryFolder data;
    const std::filesystem::path& folder = data.path();
    // A draft is named after one of the game's own files, then eight lower-case hex digits, then
    // ".part".
    const std::vector<std::string> left{"settings.json.0123abcd.part",
                                        "Image_Save.png.89abcdef.part"};
    // Near misses that must stay: no digits, another ending, a file that is not the game's, seven
    // digits, capitals.
    const std::vector<std::string> others{"notes.part",
                                          "settings.json.bak",
                                          "Image_Save.png.old",
                                          "photo.png.01234567.part",
                                          "Image_Save.png.0123abc.part",
                                          "settings.json.0123ABCD.part"};
    for (const auto& names : {left, others}) {
        for (const std::string& file : names) {
            ASSERT_TRUE(engine::writeFile(folder / file, "half of it"));
            // Made to look old, since a recent draft may belong to a write still under way; the
            // one below that keeps its fresh time must survive.
            engine::backdate(folder / file, 120);
        }
    }
    ASSERT_TRUE(engine::writeFile(folder / "Image_Save.png.fedcba98.part", "being written"));
    // A folder and a symbolic link stay even with a draft's name and an old time, so the name and
    // age alone are not enough.
    std::filesystem::create_directory(folder / "settings.json.11111111.part");
    std::filesystem::create_symlink(folder / "notes.part", folder / "Image_Save.png.22222222.part");
    for (const char* const name : {"settings.json.11111111.part", "Image_Save.png.22222222.part"}) {
        engine::backdate(folder / name, 120);
    }

    Game game({.dataFolder = folder});
    std::vector<std::string> kept = others;
    // The new game writes settings.json itself, so it is expected though the test never made it.
    kept.insert(kept.end(), {"Image_Save.png.fedcba98.part", "settings.json.11111111.part",
                             "Image_Save.png.22222222.part", "settings.json"});
    EXPECT_THAT(engine::namesIn(folder), testing::UnorderedElementsAreArray(kept));
}

TEST(Launch, IsSilentAndStillInTheBackgroundAndComesBackAsItWas) {
    Game game;
    game.wait(kSettleSeconds);
    game.pause();
    const auto paused = game.now();
    game.wait(10);
    // The game's clock stands still in the background, however long the wait.
    EXPECT_EQ(game.now(), paused);
    EXPECT_TRUE(game.speaker().musicPaused);
    EXPECT_EQ(game.speaker().effectsVolume, 0);

    game.resume();
    EXPECT_FALSE(game.speaker().musicPaused);
    EXPECT_EQ(game.speaker().effectsVolume, 1);

    // With music and effects switched off by the player, coming back must not turn the volumes up
    // again.
    tapAndSettle(game, "Setting_3.png");
    tapAndSettle(game, "Setting_4.png");
    game.pause();
    game.resume();
    EXPECT_EQ(game.speaker().effectsVolume, 0);
    EXPECT_EQ(game.speaker().musicVolume, 0);
}

}  // namespace
}  // namespace sunquill
