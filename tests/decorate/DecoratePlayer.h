#pragma once

#include <array>

#include "tests/support/Game.h"

namespace sunquill::decorate {

// Changes each of the six categories of the running level 7 to a variant of its own whim, by
// touches alone and from whatever state the panels are in.
void playDecorate(Game& game);

// The single steps, for tests that go their own way. Categories and variants count from 1.

inline constexpr const char* kClosingVoice = "THE ROOM LOOKS BEAUTIFUL NOW .mp3";

// What the pictures of each category's items are called.
inline constexpr std::array kItemNames{"bed", "floor", "window", "Lamp", "wall", "bed_back_part"};

enum class Panel { items, categories };

// "Phase7_next.png" or "Phase7_back.png" of that panel; null while it is hidden.
engine::Node* arrowOf(Game& game, Panel panel, const std::string& picture);

// Pages the panel until the button is in view. Null when no page has it.
engine::Node* reachCategory(Game& game, int category);
engine::Node* reachItem(Game& game, int category, int variant);

// Taps the category's button, and waits for its items.
void openCategory(Game& game, int category, engine::Point offCentre = {});

// Taps an item of the open category, and waits until it is in the room.
void chooseItem(Game& game, int category, int variant, engine::Point offCentre = {});

}  // namespace sunquill::decorate
