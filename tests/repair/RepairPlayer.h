#pragma once

#include "Classes/repair/RepairTables.h"
#include "tests/support/Game.h"

namespace sunquill::repair {

// Finishes the running level 3 from whatever state it is in, by touches alone.
void playRepair(Game& game);

// The single steps, for tests that go their own way.

// Pages to the tool and puts a finger down on it. False when it cannot be had just now.
bool takeTool(Game& game, ToolNumber number, Point offCentre = {});

// Slides the finger to where the first of the arrows points.
void followArrow(Game& game);

// Takes the tool to the place, or else to its arrow, and waits until it has done its work.
void useTool(Game& game, ToolNumber number, std::optional<Point> place = std::nullopt);

void plasterCracks(Game& game);
void fillGas(Game& game);

// These want their view open.
void joinWires(Game& game);
void fitGlass(Game& game, std::size_t pieces = 6);
void choosePicture(Game& game, int number);

}  // namespace sunquill::repair
