/*
 * Plays effects on numbered channels, and one piece of music beside them. An effect is taken from
 * the cache or read and decoded, then given a channel, whose entries in `effects_` and `chunks_`
 * must match what SDL_mixer plays there. Nothing here locks, so calls must not overlap.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Channels.h"
#include "engine/audio/Mp3.h"

namespace engine {
namespace {

constexpr int kEndlessly = -1;
constexpr std::size_t kCacheBytes = 2 << 20;  // about 12 seconds of sound
constexpr std::string_view kUndecodable = "cannot be decoded";

}  // namespace

Mixer::Problem Mixer::playEffect(const Effect& effect) {
    // Channels whose sound has ended would otherwise still look taken.
    forgetEndedEffects();
    Chunk chunk = cached(effect.file);
    if (!chunk) {
        const FileBytes read = readWholeMp3(effect.file);
        if (!read.bytes) return read.problem;
        chunk = decodeEffect(*read.bytes);
        if (!chunk) return std::string(kUndecodable);
        cache(effect.file, chunk);
    }
    // With no channel to give, the effect is dropped and no problem is reported.
    if (const auto channel = chooseChannel(effects_, effect)) {
        Mix_PlayChannel(static_cast<int>(*channel), chunk.get(), effect.loops ? kEndlessly : 0);
        effects_[*channel] = effect;
        // Lets go of the old sound only now that the channel plays the new one.
        chunks_[*channel] = std::move(chunk);
    }
    return std::nullopt;
}

Mixer::Problem Mixer::playMusic(const std::filesystem::path& file) {
    music_.reset();  // before the bytes that it streams from
    FileBytes read = readWholeMp3(file);
    if (!read.bytes) return read.problem;
    musicBytes_ = std::move(*read.bytes);
    music_ = streamMusic(musicBytes_);
    if (!music_ || Mix_PlayMusic(music_.get(), kEndlessly) != 0) return std::string(kUndecodable);
    return std::nullopt;
}

void Mixer::stopEffect(EffectId id) {
    const auto found = std::ranges::find(effects_, id, &Effect::id);
    if (found != effects_.end()) Mix_HaltChannel(static_cast<int>(found - effects_.begin()));
}

Mixer::Chunk Mixer::cached(const std::filesystem::path& file) {
    const auto found = std::ranges::find(cache_, file, &Decoded::file);
    if (found == cache_.end()) return nullptr;
    // Moves the entry to the front without copying it; `found` stays valid.
    cache_.splice(cache_.begin(), cache_, found);
    return found->chunk;
}

void Mixer::cache(const std::filesystem::path& file, const Chunk& chunk) {
    cache_.push_front({file, chunk});
    // Drops the entries played longest ago. A sound bigger than the whole limit empties the cache,
    // itself included, and still plays from the caller's `chunk`.
    for (cachedBytes_ += chunk->alen; cachedBytes_ > kCacheBytes; cache_.pop_back()) {
        cachedBytes_ -= cache_.back().chunk->alen;
    }
}

void Mixer::forgetEndedEffects() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (Mix_Playing(channel)) continue;
        effects_[channel] = {};
        chunks_[channel] = nullptr;
    }
}

}  // namespace engine
