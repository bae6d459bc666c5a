/*
 * Gives birth to particles in a steady flow, in a burst or by distance moved, and ages, removes
 * and draws them. advance() first ages the living and drops the spent, then works out how much of
 * the step lies between delay and duration and passes that to emit(). Births from emit() and
 * burst() both go through add(), which holds the limit on their number.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {

ParticleEmitter::ParticleEmitter(const ParticleEffect::Emitter& settings)
    : settings_(&settings), texture_(textures().get(settings.picture)) {
    restart();
}

void ParticleEmitter::restart() {
    clock_ = -settings_->delay;
    emitting_ = static_cast<bool>(texture_);
    burstDue_ = true;
}

void ParticleEmitter::advance(float seconds, const std::optional<Path>& path) {
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.progress() >= 1; });

    clock_ += seconds;
    if (!emitting_ || clock_ <= 0) return;
    const bool flows = settings_->rate > 0 || settings_->spacing > 0;
    const double overtime = settings_->duration > 0 ? clock_ - settings_->duration : -1;
    // The part of the step in which the emitter was open. With a duration of 1 and a step of 0.1
    // that ends at 1.05, the overtime is 0.05 and 0.05 is left.
    const double openFor = std::min<double>(seconds, clock_) - std::max(overtime, 0.0);
    if (path) emit(static_cast<float>(openFor), *path);
    burstDue_ = false;
    emitting_ = flows && overtime < 0;
}

void ParticleEmitter::emit(float seconds, const Path& path) {
    if (burstDue_) burst(path.to);

    owed_ += settings_->rate * seconds;
    if (settings_->spacing > 0) owed_ += distance(path.from, path.to) / settings_->spacing;
    // Capped before the cast, since a long step could owe far more than can be held. What lies
    // over the cap is dropped, and only the fraction is carried on.
    const int due = static_cast<int>(std::fmin(owed_, ParticleEffect::kMostParticles));
    owed_ -= std::floor(owed_);

    // Spread over the step, in time and along the path, so that a flow does not come in clumps.
    for (int number = 1; number <= due; ++number) {
        // With 4 due in 0.1 seconds, the first is a quarter of the way along and 0.075 old, the
        // last at the end and just born.
        const float progress = static_cast<float>(number) / due;
        add(lerp(path.from, path.to, progress), settings_->direction, seconds * (1 - progress));
    }
}

// Each particle has its own slice of the fan, or chance would leave the burst lopsided.
void ParticleEmitter::burst(Point origin) {
    const ParticleEffect::Range fan = settings_->direction;
    const int count = static_cast<int>(settings_->burst);
    const auto edge = [&](int slice) {
        return std::lerp(fan.from, fan.to, static_cast<float>(slice) / count);
    };
    // A fan of 0 to 360 and a count of 4 give the slices 0 to 90, 90 to 180 and so on. A count of
    // 0 never gets to the division.
    for (int slice = 0; slice < count; ++slice) add(origin, {edge(slice), edge(slice + 1)}, 0);
}

void ParticleEmitter::add(Point origin, ParticleEffect::Range direction, float age) {
    if (std::ssize(particles_) >= ParticleEffect::kMostParticles) return;
    const int pictureCount = std::max(1, texture_->width() / texture_->height());
    particles_.push_back(Particle::born(*settings_, origin, direction, pictureCount));
    particles_.back().age = age;
}

void ParticleEmitter::draw(DrawList& list, const Transform& world, Color tint) const {
    // Also stops an emitter without a texture here, as it never gets particles.
    if (particles_.empty()) return;
    const float side = std::min(texture_->size().width, texture_->size().height);
    const Transform cellToUnit{.a = 1 / side, .d = 1 / side, .tx = -0.5f, .ty = -0.5f};
    for (const Particle& particle : particles_) {
        const Rect cell{static_cast<float>(particle.picture) * side, 0, side, side};
        const float opacity = settings_->opacity.at(particle.progress()) * kOpaque;
        list.add(*texture_, world * particle.pose(*settings_) * cellToUnit, cell,
                 {.color = tint, .opacity = static_cast<Opacity>(opacity)});
    }
}

}  // namespace engine
