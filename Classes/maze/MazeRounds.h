#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace sunquill::maze {

// Where the room boy starts, and returns to after a bump or when he is let go.
inline constexpr engine::Point MazeStart{907, 464};

inline constexpr int kLastMazeRound = 6;

// A wall or an obstacle. Only its box collides, so its picture's size is part of the design.
struct MazePiece {
    const char* picture;
    engine::Point position;
    float rotation = 0;
    bool blocks = true;
};

// The walls of every round, in drawing order.
std::span<const MazePiece> mazeWalls();

// None for a number that is not a round's.
std::span<const MazePiece> mazeObstacles(int round);

}  // namespace sunquill::maze
