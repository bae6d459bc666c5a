/*
 * Routes the random numbers through one replaceable function held in a service.
 */
#include "engine/core/Random.h"

#include <cstdlib>
#include <random>

#include "engine/core/Services.h"

namespace engine {
namespace {

struct RandomSource {
    std::function<std::uint32_t()> next = arc4random;
};

}  // namespace

std::uint32_t randomNumber() { return service<RandomSource>().next(); }

// The generator is itself callable, so the function holds its state and equal seeds give equal
// series.
void seedRandom(std::uint32_t seed) { setRandomSource(std::mt19937(seed)); }

void setRandomSource(std::function<std::uint32_t()> source) {
    service<RandomSource>().next = std::move(source);
}

}  // namespace engine
