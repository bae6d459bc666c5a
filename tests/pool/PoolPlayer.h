#pragma once

#include "tests/support/Game.h"

// Plays level 1 by touches alone, choosing each one from what the screen shows.
namespace sunquill::pool {

// From wherever the level stands, until the next-level button pulses.
void playPool(Game& game);

// The same, but only until this picture can be seen.
void playPoolUntil(Game& game, const std::string& picture);

// Does the next thing that there is to do, if anything, and lets it settle.
void playPoolStep(Game& game);

bool isPoolComplete(Game& game);

// Takes a tool from the panel and carries it to a child, counted from the left. It passes below
// the other children, and returns as soon as the finger is lifted.
void carryToKid(Game& game, const std::string& icon, std::size_t kid);

inline constexpr const char* kSprayIcon = "Phase1_panel_char_tool1.png";
inline constexpr const char* kDrinkIcon = "Phase1_panel_char_tool2.png";
inline constexpr const char* kTowelIcon = "Phase1_panel_char_tool3.png";

}  // namespace sunquill::pool
