#pragma once

#include "tools/bench/Figures.h"
#include "tools/bench/Scenes.h"

// The measurements. Each wants a process of its own, in which nothing is cached yet.
namespace bench {

// The frames of the scene while it is played, from the transition that leads to it.
Figures probeFrames(const Subject& subject);
// From the call that builds the scene until its first frame is drawn.
Figures probeBuilding(const Subject& subject);

// The desktop game until its main screen is drawn.
Figures probeStartUp();
Figures probeSounds();
Figures probeAllLevels();
Figures probePatients();
Figures probeVacuum();
Figures probeCanvas();
Figures probeSnapshot();

}  // namespace bench
