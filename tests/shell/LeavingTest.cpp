#include "Classes/kit/LevelScene.h"
#include "Classes/kit/SoundAction.h"
#include "Classes/shell/SoundSwitches.h"
#include "tests/shell/ShellSteps.h"

namespace sunquill {
namespace {

constexpr const char* kTimerSound = "CLAP.mp3";
constexpr const char* kCallbackSound = "AHA.mp3";
constexpr const char* kTimedSound = "EYE LEFT.mp3";

// A level that always has something to say, by a timer, an action's callback and a timed sound,
// while a cloud drifts across.
class ChattyLevel : public Level<ChattyLevel> {
public:
    void init() {
        open({"ChattyLevel"});
        addSprite(this, "Main_bg.png", kWindowCentre);
        cloud = addSprite(this, "Main_play.png", {100, 400});
        addSettingPanel();
    }

    void drift() { cloud->run(moveTo(1, {900, 400})); }

    // All of it due at the next frame, while this scene is still on stage.
    void chatter() {
        scheduleOnce(&ChattyLevel::sayByTimer, 0);
        cloud->run(call([] { playEffect(kCallbackSound); }));
        run(SoundAction::create(kTimedSound, 1));
    }

    void cut() { reload(&scene); }
    void fadeThroughBlack() { reload(&scene, 1); }

    using LevelScene::settingPanel;
    Sprite* cloud = nullptr;

private:
    void sayByTimer() { playEffect(kTimerSound); }
};

class LeavingTest : public testing::Test {
protected:
    ChattyLevel& enter(int number) {
        game.wait(0.1);
        globals().RunningPhase = globals().Which_Page = number;
        director().replaceScene(ChattyLevel::scene());
        game.wait(kSettleSeconds);
        return *game.layer<ChattyLevel>();
    }

    Game game;
};

// Every way out, each followed by something that the level has to say while it is still on
// stage: none of it may sound, the scene that fades out goes on moving, and the scene that comes
// is heard.
TEST_F(LeavingTest, ALevelThatHasBeenLeftIsSeenButNotHeard) {
    struct Exit {
        const char* name;
        std::function<void(ChattyLevel&)> take;
        const char* destination;
        bool fades;
        const char* heardAfter;  // a sound of the scene that comes, or of the way out
    };
    const Exit exits[]{
        {"back key", [&](ChattyLevel&) { game.back(); }, "LevelScreen", true, nullptr},
        {"home", [&](ChattyLevel& level) { game.tapNode(level.settingPanel->homeItem); },
         "LevelScreen", true, PanelClickSound},
        {"previous",
         [&](ChattyLevel& level) { game.tapNode(level.settingPanel->previousLevelItem); }, "phase5",
         true, "321 go.mp3"},
        {"next", [&](ChattyLevel& level) { game.tapNode(level.settingPanel->nextLevelItem); },
         "Phase7", true, PanelClickSound},
        {"reload", [](ChattyLevel& level) { level.cut(); }, "ChattyLevel", false, nullptr},
        {"reload through black", [](ChattyLevel& level) { level.fadeThroughBlack(); },
         "ChattyLevel", true, nullptr},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.name);
        ChattyLevel& level = enter(6);
        tapAndSettle(game, "Setting_1.png");  // the home button comes out
        const Ref<Sprite> cloud = level.cloud;
        const auto start = game.now();
        level.drift();
        exit.take(level);
        level.chatter();
        game.wait(0.4);
        if (exit.fades) {
            EXPECT_GT(cloud->position().x, 200) << "the scene stood still";
        }
        game.wait(kSettleSeconds);

        for (const char* const sound : {kTimerSound, kCallbackSound, kTimedSound}) {
            EXPECT_EQ(game.soundCount(sound, start), 0) << sound;
        }
        if (exit.heardAfter) {
            EXPECT_EQ(game.soundCount(exit.heardAfter, start), 1) << exit.heardAfter;
        }
        EXPECT_THAT(screensBuilt(game, start), ElementsAre(exit.destination));
    }
}

}  // namespace
}  // namespace sunquill
