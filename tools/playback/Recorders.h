#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/audio/AudioBackend.h"
#include "engine/host/HostPort.h"
#include "tools/playback/Event.h"

namespace playback {

using Record = std::function<void(Event::Kind kind, std::string text)>;

// A host that has every method and writes down each call.
class RecordingHost final : public engine::HostPort {
public:
    RecordingHost(Record record, std::string language)
        : record_(std::move(record)), language_(std::move(language)) {}

    std::optional<std::string> call(const engine::HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

private:
    Record record_;
    std::string language_;
};

// What a loudspeaker would be doing.
struct Speaker {
    float effectsVolume = 1;
    float musicVolume = 1;
    bool musicPaused = false;
    std::map<engine::EffectId, std::string> loops;  // the looping effects not yet stopped
    int silencings = 0;                             // how often all effects have been stopped
};

// A sound device that writes down what it is asked to play.
class RecordingBackend final : public engine::AudioBackend {
public:
    RecordingBackend(Record record, Speaker& speaker)
        : record_(std::move(record)), speaker_(speaker) {}

    void playEffect(const engine::Effect& effect) override;
    void stopEffect(engine::EffectId id) override { speaker_.loops.erase(id); }
    void stopAllEffects() override {
        speaker_.loops.clear();
        ++speaker_.silencings;
    }
    void setEffectsVolume(float volume) override { speaker_.effectsVolume = volume; }

    void playMusic(const std::filesystem::path& file) override;
    void setMusicPaused(bool paused) override { speaker_.musicPaused = paused; }
    void setMusicVolume(float volume) override { speaker_.musicVolume = volume; }

private:
    Record record_;
    Speaker& speaker_;
};

}  // namespace playback
