#pragma once

#include <filesystem>
#include <string_view>

#include "engine/storage/Files.h"

namespace engine {

// Whether the bytes are an unbroken chain of MP3 frames, as many as the file itself promises.
// Only the headers are read, so this is cheap enough for the game's thread.
bool isWholeMp3(std::string_view bytes);

// Each read of a sound: the file whole, as `readFile` reads an asset, if it is an unbroken MP3.
FileBytes readWholeMp3(const std::filesystem::path& file);

}  // namespace engine
