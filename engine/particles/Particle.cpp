/*
 * Works out a particle's place from its age in closed form instead of stepping it, so a pose needs
 * no earlier pose. `born` draws the particle's values once, and `pose` turns them, the age and the
 * emitter's settings into a transform, with `fly` giving the path.
 */
#include "engine/particles/Particle.h"

#include <cmath>
#include <random>

#include "engine/core/Services.h"

namespace engine {
namespace {

constexpr float kSwayRadiansPerSecond = 4.5f;
// Less drag than this is taken as none, where the formula would divide by nothing.
constexpr float kLeastDrag = 0.01f;

// Its own generator, so that particles take no numbers from `randomNumber` and leave a seeded
// game's series as it was.
class ParticleRandom {
public:
    float within(ParticleEffect::Range range) {
        return std::lerp(range.from, range.to, std::uniform_real_distribution<float>()(engine_));
    }
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(engine_); }

private:
    std::mt19937 engine_;
};

struct Flight {
    Point travelled;
    Point velocity;
};

// Under gravity, against a drag in proportion to the speed.
Flight fly(Point velocity, float gravity, float drag, float seconds) {
    const Point pull{0, -gravity};
    if (drag < kLeastDrag) {
        return {velocity * seconds + pull * (seconds * seconds / 2), velocity + pull * seconds};
    }
    // The velocity at which drag cancels the pull: gravity 100 and drag 2 give 50 downwards. The
    // excess over it decays exponentially.
    const Point terminal = pull * (1 / drag);
    const Point excess = velocity - terminal;
    const float remaining = std::exp(-drag * seconds);
    return {terminal * seconds + excess * ((1 - remaining) / drag), terminal + excess * remaining};
}

}  // namespace

Particle Particle::born(const ParticleEffect::Emitter& emitter, Point origin,
                        ParticleEffect::Range direction, int pictureCount) {
    auto& random = service<ParticleRandom>();
    const float angle = random.within(direction) * kRadiansPerDegree;
    const Point heading{std::cos(angle), std::sin(angle)};
    const Point half = emitter.area * 0.5f;
    const Point scatter{random.within({-half.x, half.x}), random.within({-half.y, half.y})};
    return {
        .life = random.within(emitter.life),
        .start = origin + emitter.offset + scatter + heading * random.within(emitter.radius),
        .velocity = heading * random.within(emitter.speed),
        .size = random.within(emitter.size),
        .rotation = random.within(emitter.rotation),
        .spin = random.within(emitter.spin),
        .tumble = random.within(emitter.tumble),
        .swayPhase = random.within({0, 360}) * kRadiansPerDegree,
        .picture = random.below(pictureCount),
    };
}

Transform Particle::pose(const ParticleEffect::Emitter& emitter) const {
    const Flight flight = fly(velocity, emitter.gravity, emitter.drag, age);
    // Taking off the sine at birth makes the swing 0 at age 0, so the particle begins at `start`
    // whatever its phase.
    const float swing = std::sin(swayPhase + age * kSwayRadiansPerSecond) - std::sin(swayPhase);
    const Point place = start + flight.travelled + Point{emitter.sway * swing, 0};

    float degrees = rotation + spin * age;
    if (emitter.alongPath) {
        // A flight straight up has an angle of 90 degrees, which turns the picture by -90.
        degrees -= std::atan2(flight.velocity.y, flight.velocity.x) / kRadiansPerDegree;
    }
    const float side = size * emitter.scale.at(progress());
    // A tumble of 60 degrees halves the height, and just past 90 it turns negative, which mirrors
    // the picture.
    const float foreshortening = std::cos(tumble * age * kRadiansPerDegree);
    return Transform::placement(place, degrees, side, side * foreshortening);
}

}  // namespace engine
