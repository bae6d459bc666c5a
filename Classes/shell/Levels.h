#pragma once

#include "Classes/kit/Engine.h"

// The one place that knows all eight levels. They are numbered from 1.

namespace sunquill {

inline constexpr int kLevelCount = 8;
inline constexpr int kMazeLevel = 5;

// Builds the scene of level `RunningPhase`, which must be a level's number.
Scene* runningLevelScene();

// What the level screen resets, so that each level starts from its beginning.
void resetLevelProgress();

// From any scene, enters the level just as the level screen would. For playback.
void launchLevel(int level);

}  // namespace sunquill
