#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// Names one playing of an effect. Ids rise with time and are never used twice.
using EffectId = std::uint32_t;
inline constexpr EffectId kNoEffect = 0;

struct Effect {
    EffectId id = kNoEffect;
    std::filesystem::path file;
    bool loops = false;
    bool isVoice = false;
};

// What makes the sound. It is only given files that have been found whole, and volumes in 0 .. 1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void playEffect(const Effect& effect) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void playMusic(const std::filesystem::path& file) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;
};

// For a machine without a sound device.
class SilentBackend final : public AudioBackend {
public:
    void playEffect(const Effect&) override {}
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}

    void playMusic(const std::filesystem::path&) override {}
    void setMusicPaused(bool) override {}
    void setMusicVolume(float) override {}
};

}  // namespace engine
