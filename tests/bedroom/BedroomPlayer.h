#pragma once

#include "tests/support/Game.h"

// Plays level 2 by touches alone, choosing each one from what the screen shows.
namespace sunquill::bedroom {

// From wherever the level stands, in either of its scenes, until the next-level button pulses.
void playBedroom(Game& game);

// The same, but only until this picture can be seen.
void playBedroomUntil(Game& game, const std::string& picture);

// Does the next thing that there is to do, if anything, and waits a moment.
void playBedroomStep(Game& game);

bool isBedroomComplete(Game& game);

}  // namespace sunquill::bedroom
