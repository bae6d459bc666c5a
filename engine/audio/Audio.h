#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Services.h"

namespace engine {

// Effects and background music, played by asset name. A missing or damaged file is logged once
// and left out. Silent until the host gives it another back end.
class Audio {
public:
    void setBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

    EffectId playEffect(std::string_view file) { return startEffect(file, false); }
    // Plays again and again until it is stopped.
    EffectId loopEffect(std::string_view file) { return startEffect(file, true); }
    // Does nothing for `kNoEffect` or an effect that has ended.
    void stopEffect(EffectId id) { backend_->stopEffect(id); }
    void stopAllEffects() { backend_->stopAllEffects(); }
    // From 0 to 1; also applies to the effects that are playing.
    void setEffectsVolume(float volume);

    // Loops, in place of the music before it.
    void playMusic(std::string_view file);
    void pauseMusic() { backend_->setMusicPaused(true); }
    void resumeMusic() { backend_->setMusicPaused(false); }
    void setMusicVolume(float volume);

private:
    EffectId startEffect(std::string_view file, bool loops);
    bool isPlayable(std::string_view file);
    bool isVoice(std::string_view file);

    std::unique_ptr<AudioBackend> backend_ = std::make_unique<SilentBackend>();
    EffectId latestId_ = kNoEffect;
    std::map<std::string, bool, std::less<>> playable_;
    std::optional<std::set<std::string, std::less<>>> voices_;
};

inline Audio& audio() { return service<Audio>(); }

}  // namespace engine
