#pragma once

#include "tests/support/Game.h"

namespace sunquill::maze {

// Finishes the running level 5 from whatever state it is in, by touches alone.
void playMaze(Game& game);

// The single steps, for tests that go their own way.

// Every round leaves a way this much wider than the boy.
inline constexpr float kMargin = 30;

// Tries until the boy is under the finger. False when he has gone in by the door.
bool takeBoy(Game& game, engine::Point offCentre = {});

// Slides the finger so that his centre goes through the places.
void leadBoy(Game& game, const std::vector<engine::Point>& places);

// Takes him and leads him round everything to the door.
void solveRound(Game& game);

// After a solved round: true once the next has faded in, false when none comes.
bool awaitNextRound(Game& game);

}  // namespace sunquill::maze
