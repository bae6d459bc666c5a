#pragma once

#include <string>

namespace playback {

// Something that the game did, or that a script noted.
struct Event {
    enum class Kind { sound, music, host, error, mark };

    double time = 0;
    Kind kind = Kind::mark;
    std::string text;  // a file's name; a host method and its argument; a message

    // `TIME KIND TEXT`
    std::string line() const;
};

}  // namespace playback
