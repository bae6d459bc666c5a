#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The channel for a new effect, given what each is playing (`kNoEffect` when it is free). When
// none is free the oldest short effect gives way. A loop or a voice is only cut off by a voice.
std::optional<std::size_t> chooseChannel(std::span<const Effect> playing, const Effect& newcomer);

}  // namespace engine
