#include "engine/audio/Decoding.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr int kClosesSource = 1;

// Nothing for more bytes than SDL counts, and then the decoders give nothing either.
SDL_RWops* sourceOf(std::string_view bytes) {
    if (std::cmp_greater(bytes.size(), std::numeric_limits<int>::max())) return nullptr;
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

DecodedEffect decodeEffect(std::string_view bytes) {
    return {Mix_LoadWAV_RW(sourceOf(bytes), kClosesSource), Mix_FreeChunk};
}

MusicStream streamMusic(std::string_view bytes) {
    return {Mix_LoadMUS_RW(sourceOf(bytes), kClosesSource), Mix_FreeMusic};
}

}  // namespace engine
