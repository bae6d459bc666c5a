#include <functional>

#include "tests/maze/MazePlayer.h"
#include "tests/shell/ShellSteps.h"

namespace sunquill {
namespace {

constexpr Point kDressUpNextButton{849, 714};

// Each is left at a moment when something of its own is about to sound, as the same game played
// on without leaving shows. In the second after, the old scene fades out under the iris and only
// the way out itself may be heard.
TEST(LeftLevels, SayNothingMoreAsTheyFadeOut) {
    struct Case {
        const char* name;
        std::function<void(Game&)> approach;
        std::function<void(Game&)> leave;
        std::vector<std::string> heard;
    };
    const auto back = [](Game& game) { game.back(); };
    const Case cases[]{
        {"the pool, before its second instruction",
         [](Game& game) {
             game.level(1);
             game.wait(2.5);
         },
         back,
         {}},
        {"the maze, with the boy going in at the door",
         [](Game& game) {
             game.level(5);
             maze::solveRound(game);
         },
         back,
         {}},
        {"the bedroom, as the room boy is about to look about",
         [](Game& game) {
             game.level(2);
             game.wait(1);
             game.tap(kDressUpNextButton);
             game.wait(10.6);
         },
         back,
         {}},
        {"the dress-up, for the bedroom as the room boy is about to look about",
         [](Game& game) {
             game.level(2);
             game.wait(1);
         },
         [](Game& game) { game.tap(kDressUpNextButton); },
         {"Other button.mp3"}},
    };
    for (const Case& scene : cases) {
        SCOPED_TRACE(scene.name);
        Game stayer;
        scene.approach(stayer);
        const auto stayed = stayer.now();
        stayer.wait(1.1);
        EXPECT_FALSE(stayer.texts(Event::Kind::sound, stayed).empty()) << "nothing was due";

        Game game;
        scene.approach(game);
        const auto left = game.now();
        scene.leave(game);
        game.wait(1);
        EXPECT_EQ(game.texts(Event::Kind::sound, left), scene.heard);
    }
}

}  // namespace
}  // namespace sunquill
