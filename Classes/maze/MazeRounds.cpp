/*
 * Holds the walls and the obstacles of the six rounds as constant tables, and lends them out as
 * spans that stay valid for the whole run. The level adds a sprite for each row, in the order of
 * the rows, and tests collisions only against those that block.
 */
#include "Classes/maze/MazeRounds.h"

#include <array>

namespace sunquill::maze {
namespace {

// A row that names only a picture and a place is upright and blocks.
constexpr auto kWalls = std::to_array<MazePiece>({
    {"phase5_bg-ipad0.png", {544, 699}},  // the far wall
    {"phase5_part2.png", {943, 149}},     // the aquarium
    {"phase5_part1.png", {489, 54}},      // the flower trough
    {"phase5_bg-ipad02.png", {42, 384}},  // the door's wall
    {.picture = "phase5_out_bg-ipad02.png", .position = {511, 391}, .blocks = false},  // an inlay
    {"phase5_bg-ipad03 (2).png", {48, 401}},  // the doorway
});

// Pictures that several rows share; the armchair serves rounds 1 and 4, the buffet rounds 3 and 5.
constexpr const char* kArmchair = "phase5_level02-01.png";
constexpr const char* kPlanter = "phase5_level02-02.png";
constexpr const char* kReception = "phase5_level03.png";
constexpr const char* kBuffet = "phase5_level04-01.png";
constexpr const char* kTrolley = "phase5level05-01.png";
constexpr const char* kPiano = "level06-01.png";
constexpr const char* kSofa = "new6.png";
constexpr const char* kFountain = "level06-02.png";

// A turned chair cannot fill its box, so they stand on a dais that shows where their boxes end.
constexpr auto kRound1 = std::to_array<MazePiece>({
    {.picture = "phase5_lounge.png", .position = {497, 378}, .blocks = false},
    {kArmchair, {390, 376}},
    {kArmchair, {434, 453}, 60},
    {kArmchair, {516, 469}, 100},
    {kArmchair, {590, 417}, 150},
    {kArmchair, {595, 336}, 200},
    {kArmchair, {524, 284}, 260},
    {kArmchair, {433, 296}, 300},
});
constexpr auto kRound2 = std::to_array<MazePiece>({{kReception, {494, 472}}});
constexpr auto kRound3 = std::to_array<MazePiece>({
    {kTrolley, {777, 538}},
    {kTrolley, {191, 186}},
    {kBuffet, {495, 260}},
});
// The planters block, but the armchair in the middle is only for show, and the boy can be dragged
// across it.
constexpr auto kRound4 = std::to_array<MazePiece>({
    {kPlanter, {754, 542}},
    {kPlanter, {757, 186}},
    {kPlanter, {216, 186}},
    {kPlanter, {216, 542}},
    {.picture = kArmchair, .position = {494, 370}, .blocks = false},
});
constexpr auto kRound5 = std::to_array<MazePiece>({
    {kBuffet, {776, 260}},
    {kBuffet, {320, 470}},
});
constexpr auto kRound6 = std::to_array<MazePiece>({
    {kPiano, {568, 570}},
    {kSofa, {722, 506}},
    {kFountain, {244, 223}},
});

// Row 0 is round 1. A new round needs a higher `kLastMazeRound` too: with more tables than that
// this does not compile, and with fewer the last rounds would be empty.
constexpr std::array<std::span<const MazePiece>, kLastMazeRound> kRounds{kRound1, kRound2, kRound3,
                                                                         kRound4, kRound5, kRound6};

}  // namespace

std::span<const MazePiece> mazeWalls() { return kWalls; }

std::span<const MazePiece> mazeObstacles(int round) {
    // Round 6 reads row 5; 0 or 7 would fall outside the table, and gets an empty span.
    if (round < 1 || round > kLastMazeRound) return {};
    return kRounds[static_cast<std::size_t>(round - 1)];
}

}  // namespace sunquill::maze
