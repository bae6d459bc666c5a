#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The back end for this machine's sound device, or the silent one when it has none.
std::unique_ptr<AudioBackend> openSoundDevice();

}  // namespace engine
