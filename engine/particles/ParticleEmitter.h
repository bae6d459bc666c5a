#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/particles/Particle.h"
#include "engine/render/Texture.h"

namespace engine {

class DrawList;

// One emitter of a particle system at work, with its living particles.
class ParticleEmitter {
public:
    // Where the emitter was at the start of a step and where it is at its end.
    struct Path {
        Point from;
        Point to;
    };

    // `settings` must outlive the emitter.
    explicit ParticleEmitter(const ParticleEffect::Emitter& settings);

    // Neither touches the living particles.
    void restart();
    void stop() { emitting_ = false; }

    // Without a path the time passes, but nothing is born.
    void advance(float seconds, const std::optional<Path>& path);
    void draw(DrawList& list, const Transform& world, Color tint) const;

    bool isEmitting() const { return emitting_; }
    std::size_t particleCount() const { return particles_.size(); }

private:
    void emit(float seconds, const Path& path);
    void burst(Point origin);
    void add(Point origin, ParticleEffect::Range direction, float age);

    const ParticleEffect::Emitter* settings_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;  // the oldest first
    double clock_ = 0;                 // negative during the delay
    float owed_ = 0;                   // the fraction of a particle left over from earlier steps
    bool emitting_ = false;
    bool burstDue_ = false;
};

}  // namespace engine
