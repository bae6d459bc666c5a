#pragma once

#include <istream>
#include <optional>
#include <string>

#include "tools/playback/Playback.h"

namespace playback {

struct UnreadableLine {
    int number = 0;  // from 1
    std::string text;
};

// Plays each line as soon as it has been read. Stops at the first one that makes no sense.
std::optional<UnreadableLine> playScript(std::istream& script, Playback& game);

}  // namespace playback
