#pragma once

#include <string_view>

namespace engine {

// Whether the bytes are an unbroken chain of MP3 frames, as many as the file itself promises.
// Only the headers are read, so this is cheap enough for the game's thread.
bool isWholeMp3(std::string_view bytes);

}  // namespace engine
