#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string_view>

namespace engine {

// SDL_mixer's decoders, given the bytes of a file that has been read and checked. Each gives
// nothing for bytes that it cannot decode.

using DecodedEffect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
// Decodes the whole sound at once.
DecodedEffect decodeEffect(std::string_view bytes);

using MusicStream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
// Decodes as it plays, from the bytes, which must outlive the stream.
MusicStream streamMusic(std::string_view bytes);

}  // namespace engine
