/*
 * Runs the emitters of one particle file as a node of the scene. Each update asks followNode()
 * where births may happen, advances the emitters along that path and then checks whether anything
 * is left to do. Emitters are kept only until finishIfSpent() finds nothing emitting and nothing
 * alive, so an empty list is what marks a finished system, and restart() builds them anew.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Services.h"

namespace engine {
namespace {

// A system beyond this, a whole window away from the window, is parked.
constexpr Rect kSurroundings =
    Rect::around(kWindowCentre, {3 * kWindowSize.width, 3 * kWindowSize.height});

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file)
    : effect_(service<ParticleEffectCache>().get(file)) {
    restart();
}

void ParticleSystem::restart() {
    if (isFinished()) {
        emitters_ =
            std::vector<ParticleEmitter>(effect_->emitters.begin(), effect_->emitters.end());
    }
    for (ParticleEmitter& emitter : emitters_) emitter.restart();
    // Must come before finishIfSpent(), which takes the system off the schedule again if the
    // effect has no emitters.
    scheduleUpdate();
    finishIfSpent();
}

void ParticleSystem::stop() {
    for (ParticleEmitter& emitter : emitters_) emitter.stop();
    trailEnd_.reset();
    finishIfSpent();
}

bool ParticleSystem::isEmitting() const {
    return std::ranges::any_of(emitters_, &ParticleEmitter::isEmitting);
}

std::size_t ParticleSystem::particleCount() const {
    std::size_t count = 0;
    for (const ParticleEmitter& emitter : emitters_) count += emitter.particleCount();
    return count;
}

void ParticleSystem::update(float seconds) {
    const auto path = followNode();
    for (ParticleEmitter& emitter : emitters_) emitter.advance(seconds, path);
    finishIfSpent();
}

bool ParticleSystem::couldBeSeen() const {
    const Transform world = worldTransform();
    // Looks at the node's own origin, not at the particles. A scale of 0 has no inverse.
    return kSurroundings.contains(world.apply(Point{})) && world.inverse() && isVisibleInScene();
}

// A trail lives in the parent's coordinates, and all else in the node's own.
std::optional<ParticleEmitter::Path> ParticleSystem::followNode() {
    // Taken out at once, so that each early return breaks the trail. The next step that can be
    // seen then starts at the present position and leaves no particles across the gap.
    const std::optional<Point> before = std::exchange(trailEnd_, std::nullopt);
    if (!isEmitting() || !couldBeSeen()) return std::nullopt;
    if (!effect_->trail) return ParticleEmitter::Path{};
    trailEnd_ = position();
    return ParticleEmitter::Path{before.value_or(position()), position()};
}

void ParticleSystem::finishIfSpent() {
    if (isEmitting() || particleCount() > 0) return;
    emitters_ = std::vector<ParticleEmitter>();  // unlike clear(), gives the memory back
    trailEnd_.reset();
    unscheduleUpdate();
}

void ParticleSystem::draw(DrawList& list, const Transform& world) {
    const Transform space = effect_->trail && parent() ? parent()->worldTransform() : world;
    for (const ParticleEmitter& emitter : emitters_) emitter.draw(list, space, color());
}

}  // namespace engine
