#pragma once

#include "tests/support/Game.h"

namespace sunquill::checkin {

// Serves guests by touches alone, from wherever the level stands, until the desk stays empty.
void playCheckIn(Game& game);

// What the desk is asking for, as far as can be seen.
enum class Task { none, luggage, passport, wish, signature, keyCard };

Task taskInSight(Game& game);

// Plays on until this task is in sight. False when it does not come.
[[nodiscard]] bool playUntil(Game& game, Task task);

// Plays on until the guest in sight has the key card.
[[nodiscard]] bool serveGuest(Game& game);

// The options in sight, from the top, and the one that the guest's bubble shows.
std::vector<engine::Node*> optionsInSight(Game& game);
engine::Node* wishedOption(Game& game);

// A zigzag across the signature pad, `rise` above its middle.
void scribble(Game& game, float rise = 0);

}  // namespace sunquill::checkin
