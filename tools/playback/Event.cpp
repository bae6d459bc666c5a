/*
 * Turns an event into one line of text, its time to the millisecond.
 */
#include "tools/playback/Event.h"

#include <array>
#include <cstddef>

#include "engine/core/Text.h"

namespace playback {

std::string Event::line() const {
    // In the order of Event::Kind, whose values index it.
    constexpr std::array kKindNames{"sound", "music", "host", "error", "mark"};
    return engine::format("%.3f %s %s", time, kKindNames[static_cast<std::size_t>(kind)],
                          text.c_str());
}

}  // namespace playback
