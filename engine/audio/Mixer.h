#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <list>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The channels and the music of the open sound device. Not for use outside this folder.
class Mixer {
public:
    static constexpr int kChannelCount = 16;

    // These two are false when the file cannot be decoded. Music is decoded as it plays.
    bool playEffect(const Effect& effect);
    bool playMusic(const std::filesystem::path& file);

    void stopEffect(EffectId id);

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;
    struct Decoded {
        std::filesystem::path file;
        Chunk chunk;
    };

    Chunk load(const std::filesystem::path& file);
    void forgetEndedEffects();

    std::list<Decoded> cache_;  // the effects that were played most recently, the latest first
    std::size_t cachedBytes_ = 0;
    std::array<Effect, kChannelCount> effects_;
    // Keeps what is playing alive when the cache lets go of it.
    std::array<Chunk, kChannelCount> chunks_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

}  // namespace engine
