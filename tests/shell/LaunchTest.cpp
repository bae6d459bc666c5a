#include "Classes/shell/SplashActivity.h"
#include "Classes/shell/StoredSettings.h"
#include "tests/shell/ShellSteps.h"

namespace sunquill {
namespace {

TEST(Launch, ShowsTheSplashForOneFrameAndThenTheMainScreen) {
    Game game;
    game.frame();
    EXPECT_TRUE(game.layer<SplashActivity>());
    EXPECT_TRUE(game.shown("splash_wrenfold.png"));

    game.frame();
    EXPECT_TRUE(game.layer<Main_Screen>());
    game.wait(1);
    EXPECT_THAT(screensBuilt(game, Game::Moment::launch), ElementsAre("Main_Screen"));
    EXPECT_THAT(game.texts(Event::Kind::music), ElementsAre("screeen 2.mp3"));
    EXPECT_THAT(hostCalls(game, Game::Moment::launch).front(),
                testing::StartsWith("setTrackerWithTrackingId"));
}

TEST(Launch, ForgetsTheBannerOfAnEarlierRun) {
    const playback::TemporaryFolder data;
    {
        Game earlier({.dataFolder = data.path()});
        store(kScaleRatio, 0.5f);
        store(kAdGravityBottom, false);
    }
    Game game({.dataFolder = data.path()});
    EXPECT_EQ(settings().getFloat(kScaleRatio), 1);
    EXPECT_TRUE(settings().getBool(kAdGravityBottom));
}

TEST(Launch, IsSilentAndStillInTheBackgroundAndComesBackAsItWas) {
    Game game;
    game.wait(kSettleSeconds);
    game.pause();
    const auto paused = game.now();
    game.wait(10);
    EXPECT_EQ(game.now(), paused);
    EXPECT_TRUE(game.speaker().musicPaused);
    EXPECT_EQ(game.speaker().effectsVolume, 0);

    game.resume();
    EXPECT_FALSE(game.speaker().musicPaused);
    EXPECT_EQ(game.speaker().effectsVolume, 1);

    tapAndSettle(game, "Setting_3.png");
    tapAndSettle(game, "Setting_4.png");
    game.pause();
    game.resume();
    EXPECT_EQ(game.speaker().effectsVolume, 0);
    EXPECT_EQ(game.speaker().musicVolume, 0);
}

}  // namespace
}  // namespace sunquill
