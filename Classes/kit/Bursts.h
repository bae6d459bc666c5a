#pragma once

#include "Classes/kit/Nodes.h"

namespace sunquill {

// The showers of particles that reward the player, each with its chime.

inline constexpr const char* kTaskBurst = "ToolCompleteParticle.plist";
inline constexpr const char* kToolBurst = "Tool_Completion_Particle.plist";
inline constexpr const char* kLevelBurst = "PhaseCompleteParticle.plist";

// In front of a level's scenery and of its settings panel.
inline constexpr int kFrontZ = 10000;

// For a finished piece of work.
inline void addBurst(Node* parent, const char* file, Point position, int z) {
    playEffect("PARTICLE.mp3");
    addParticles(parent, file, position, {.z = z});
}

// For a finished level. Most levels have it in the same place.
inline void addLevelBurst(Node* parent, Point position = {137, 573}, int z = kFrontZ) {
    playEffect("PARTICLE 1.mp3");
    addParticles(parent, kLevelBurst, position, {.z = z});
}

}  // namespace sunquill
