#pragma once

#include <array>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Decoding.h"

namespace engine {

// The channels and the music of the open sound device. Not for use outside this folder.
class Mixer {
public:
    static constexpr int kChannelCount = 16;

    // Why a file cannot be played: "not a regular file (a FIFO)", "cannot be decoded" and so on.
    using Problem = std::optional<std::string>;

    // Each reads the file whenever it has to decode it. Music is decoded as it plays.
    Problem playEffect(const Effect& effect);
    Problem playMusic(const std::filesystem::path& file);

    void stopEffect(EffectId id);

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;
    struct Decoded {
        std::filesystem::path file;
        Chunk chunk;
    };

    Chunk cached(const std::filesystem::path& file);
    void cache(const std::filesystem::path& file, const Chunk& chunk);
    void forgetEndedEffects();

    std::list<Decoded> cache_;  // the effects that were played most recently, the latest first
    std::size_t cachedBytes_ = 0;
    std::array<Effect, kChannelCount> effects_;
    // Keeps what is playing alive when the cache lets go of it.
    std::array<Chunk, kChannelCount> chunks_;
    std::string musicBytes_;  // what the music streams from, so it goes after the music
    MusicStream music_{nullptr, Mix_FreeMusic};
};

}  // namespace engine
