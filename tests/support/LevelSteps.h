#pragma once

#include <functional>

#include "Classes/shell/SettingPanel.h"
#include "tests/support/Game.h"

// What the tests and the players of all levels look at and do.

namespace sunquill {

// The button as a child would find it: by the picture of an arrow in the top right corner.
inline constexpr Point kNextLevelButton{975, 716};

// The settings panel hides while something is carried.
inline bool isSettingPanelShown(Game& game) { return game.shown("Setting_1.png") != nullptr; }

// It does so once the level is done.
inline bool isNextLevelPulsing(Game& game) {
    const auto* const panel = game.layer<SettingPanel>();
    return panel && panel->nextLevelItem->hasActions();
}

// Takes the player's turn again and again. False when so many turns do not lead to the goal.
[[nodiscard]] inline bool takeTurnsUntil(Game& game, void (*takeTurn)(Game&), int mostTurns,
                                         const std::function<bool()>& isReached) {
    for (int turn = 0; turn < mostTurns && !isReached(); ++turn) takeTurn(game);
    return isReached();
}

}  // namespace sunquill
