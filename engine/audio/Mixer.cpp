#include "engine/audio/Mixer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Channels.h"

namespace engine {
namespace {

constexpr int kEndlessly = -1;
constexpr std::size_t kCacheBytes = 2 << 20;  // about 12 seconds of sound

}  // namespace

bool Mixer::playEffect(const Effect& effect) {
    forgetEndedEffects();
    Chunk chunk = load(effect.file);
    if (!chunk) return false;
    if (const auto channel = chooseChannel(effects_, effect)) {
        Mix_PlayChannel(static_cast<int>(*channel), chunk.get(), effect.loops ? kEndlessly : 0);
        effects_[*channel] = effect;
        chunks_[*channel] = std::move(chunk);
    }
    return true;
}

bool Mixer::playMusic(const std::filesystem::path& file) {
    music_.reset(Mix_LoadMUS(file.c_str()));
    return music_ && Mix_PlayMusic(music_.get(), kEndlessly) == 0;
}

void Mixer::stopEffect(EffectId id) {
    const auto found = std::ranges::find(effects_, id, &Effect::id);
    if (found != effects_.end()) Mix_HaltChannel(static_cast<int>(found - effects_.begin()));
}

Mixer::Chunk Mixer::load(const std::filesystem::path& file) {
    if (const auto found = std::ranges::find(cache_, file, &Decoded::file); found != cache_.end()) {
        cache_.splice(cache_.begin(), cache_, found);
        return found->chunk;
    }
    Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk) return nullptr;
    cache_.push_front({file, chunk});
    for (cachedBytes_ += chunk->alen; cachedBytes_ > kCacheBytes; cache_.pop_back()) {
        cachedBytes_ -= cache_.back().chunk->alen;
    }
    return chunk;
}

void Mixer::forgetEndedEffects() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (Mix_Playing(channel)) continue;
        effects_[channel] = {};
        chunks_[channel] = nullptr;
    }
}

}  // namespace engine
