#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Classes/shell/Globals.h"
#include "Classes/shell/LevelScreen.h"
#include "Classes/shell/Main_Screen.h"
#include "tests/support/Game.h"

// Ways through the menus that several tests take.

namespace sunquill {

using testing::ElementsAre;

// Long enough for a button's wait and the transition after it, or for a screen's opening.
inline constexpr double kSettleSeconds = 2.5;

inline std::vector<std::string> hostCalls(const Game& game, Game::Moment since) {
    return game.texts(Event::Kind::host, since);
}

// The names of the screens that have been built, without their common prefix.
inline std::vector<std::string> screensBuilt(const Game& game, Game::Moment since) {
    const std::string report = "sendScreen sunquill_";
    std::vector<std::string> names;
    for (const std::string& call : hostCalls(game, since)) {
        if (call.starts_with(report)) names.push_back(call.substr(report.size()));
    }
    return names;
}

inline void tapAndSettle(Game& game, const std::string& picture) {
    ASSERT_TRUE(game.tapPicture(picture)) << picture;
    game.wait(kSettleSeconds);
}

// From the launch or from a new main screen.
inline void goToLevelScreen(Game& game) {
    game.wait(kSettleSeconds);
    tapAndSettle(game, "Main_play.png");
    ASSERT_TRUE(game.layer<LevelScreen>());
}

}  // namespace sunquill
