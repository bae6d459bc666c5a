/*
 * Ranks the channels by what they play and gives up the weakest, if the newcomer may have it.
 */
#include "engine/audio/Channels.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// From the first to give way to the last; the comparisons below rely on this order.
enum class Hold { free, shortEffect, loop, voice };

Hold holdOf(const Effect& effect) {
    if (effect.id == kNoEffect) return Hold::free;
    if (effect.isVoice) return Hold::voice;
    return effect.loops ? Hold::loop : Hold::shortEffect;
}

}  // namespace

std::optional<std::size_t> chooseChannel(std::span<const Effect> playing, const Effect& newcomer) {
    // Among equal holds the lowest id, which is the oldest, comes first.
    const auto weakest = std::ranges::min_element(
        playing, {}, [](const Effect& effect) { return std::pair(holdOf(effect), effect.id); });
    if (weakest == playing.end()) return std::nullopt;
    if (holdOf(*weakest) > Hold::shortEffect && !newcomer.isVoice) return std::nullopt;
    return weakest - playing.begin();
}

}  // namespace engine
