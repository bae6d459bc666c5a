/*
 * Calls the AndroidJNI functions as the host app does and checks the stored settings, the scene's
 * place on the screen and the messages sent back. A percentage becomes a ratio two hundredths
 * larger than the number itself, which is stored and squashes the scene's height away from the
 * banner's edge. Text that holds no usable percentage changes nothing and is reported as an error.
 */
#include "Classes/shell/HostCallbacks.h"
#include "Classes/shell/StoredSettings.h"
#include "tests/shell/ShellSteps.h"

namespace sunquill {
namespace {

TEST(HostBridge, SquashesTheSceneAwayFromTheBanner) {
    Game game;
    game.wait(1);
    // 89 gives 0.91, so the bottom edge rises by 768 * 0.09, about 69, and the top stays at 768.
    AndroidJNI::ScaleMyView("89");
    game.wait(0.6);
    EXPECT_FLOAT_EQ(settings().getFloat(kScaleRatio), 0.91f);
    EXPECT_NEAR(game.scene().toWorld({0, 768}).y, 768, 0.01);
    EXPECT_NEAR(game.scene().toWorld({0, 0}).y, 768 * 0.09, 0.01);

    store(kAdGravityBottom, false);
    // Words after the number are ignored: 78 gives 0.8. With the banner at the top, the top edge
    // comes down to 614.4 and the bottom stays.
    AndroidJNI::ScaleMyView("78 percent");
    game.wait(0.6);
    EXPECT_NEAR(game.scene().toWorld({0, 768}).y, 768 * 0.8, 0.01);
    EXPECT_NEAR(game.scene().toWorld({0, 0}).y, 0, 0.01);
}

TEST(HostBridge, KeepsTheEdgesOfThePercentage) {
    Game game;
    game.wait(1);
    // Both ends of the range are accepted. 100 gives 1.02, which pushes the bottom edge about 15
    // below zero.
    for (const auto& [text, ratio] : {std::pair{"0", 0.02f}, {"100", 1.02f}}) {
        AndroidJNI::ScaleMyView(text);
        game.wait(0.6);
        EXPECT_FLOAT_EQ(settings().getFloat(kScaleRatio), ratio) << text;
        EXPECT_NEAR(game.scene().toWorld({0, 0}).y, 768 * (1 - ratio), 0.01) << text;
    }
}

TEST(HostBridge, IgnoresASquashWithoutAPercentageOrWithoutAScene) {
    Game game;
    game.expectError("ScaleMyView");
    AndroidJNI::ScaleMyView("50");  // before the first frame
    game.wait(1);
    for (const char* const text : {static_cast<const char*>(nullptr), "", "tall", "99999999999",
                                   "-100", "-1", "101", "1000", "2147483647"}) {
        // Taken anew for each text, so that each must cause exactly one error of its own.
        const auto before = game.now();
        AndroidJNI::ScaleMyView(text);
        EXPECT_EQ(game.texts(Event::Kind::error, before).size(), 1u);
    }
    game.wait(1);
    EXPECT_EQ(game.scene().scaleY(), 1);
    EXPECT_EQ(settings().getFloat(kScaleRatio), 1);
}

TEST(HostBridge, NotesWhetherAVideoIsAvailable) {
    Game game;
    const auto start = game.now();
    AndroidJNI::isAdColonyAdAvailable();
    EXPECT_TRUE(settings().getBool(kIsAdAvailable));
    // Showing the video uses it up, so the flag must fall again.
    AndroidJNI::AdColonyVideoShown();
    EXPECT_FALSE(settings().getBool(kIsAdAvailable));
    EXPECT_THAT(hostCalls(game, start), ElementsAre("showMessageBox AdColony ad Available",
                                                    "showMessageBox AdColony Video Compelte"));
}

}  // namespace
}  // namespace sunquill
