#pragma once

#include <array>

#include "Classes/shell/Levels.h"
#include "tests/beach/BeachPlayer.h"
#include "tests/bedroom/BedroomPlayer.h"
#include "tests/checkin/CheckInPlayer.h"
#include "tests/decorate/DecoratePlayer.h"
#include "tests/firstaid/FirstAidPlayer.h"
#include "tests/maze/MazePlayer.h"
#include "tests/pool/PoolPlayer.h"
#include "tests/repair/RepairPlayer.h"

namespace sunquill {

// In the order of the levels.
inline constexpr std::array<void (*)(Game&), kLevelCount> kLevelPlayers{
    pool::playPool, bedroom::playBedroom, repair::playRepair,     beach::playBeach,
    maze::playMaze, checkin::playCheckIn, decorate::playDecorate, firstaid::playFirstAid};

}  // namespace sunquill
