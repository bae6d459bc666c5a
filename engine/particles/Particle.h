#pragma once

#include "engine/particles/ParticleEffect.h"

namespace engine {

// One particle. All but its age is settled at birth and its pose follows from those, so a step
// only ages it, and its path does not depend on the frame rate.
struct Particle {
    // Draws from a random stream of the particles' own, which leaves the game's undisturbed.
    static Particle born(const ParticleEffect::Emitter& emitter, Point origin,
                         ParticleEffect::Range direction, int pictureCount);

    float progress() const { return age / life; }
    // Maps a square of side 1 around (0, 0) to where the particle is now.
    Transform pose(const ParticleEffect::Emitter& emitter) const;

    float age = 0;
    float life = 1;
    Point start;
    Point velocity;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float tumble = 0;
    float swayPhase = 0;
    int picture = 0;  // which cell of the emitter's picture
};

}  // namespace engine
