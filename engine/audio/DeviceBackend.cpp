#include "engine/audio/DeviceBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Worker.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class Device {
public:
    Device()
        : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
          open_(started_ && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples,
                                                nullptr, 0) == 0) {
        if (open_) Mix_AllocateChannels(Mixer::kChannelCount);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (open_) Mix_CloseAudio();
        Mix_Quit();
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return open_; }

private:
    bool started_;
    bool open_;
};

// Hands every request to a thread of its own, in order, so that no frame waits for a file or a
// decoder.
class DeviceBackend final : public AudioBackend {
public:
    // SDL only tidies up by itself after threads of its own.
    ~DeviceBackend() override { worker_.post(SDL_TLSCleanup); }

    bool isOpen() const { return device_.isOpen(); }

    void playEffect(const Effect& effect) override {
        post([this, effect] { note(effect.file, mixer_.playEffect(effect)); });
    }
    void stopEffect(EffectId id) override {
        post([this, id] { mixer_.stopEffect(id); });
    }
    void stopAllEffects() override {
        post([] { Mix_HaltChannel(kEveryChannel); });
    }
    void setEffectsVolume(float volume) override {
        post([volume] { Mix_Volume(kEveryChannel, mixerVolume(volume)); });
    }

    void playMusic(const std::filesystem::path& file) override {
        post([this, file] { note(file, mixer_.playMusic(file)); });
    }
    void setMusicPaused(bool paused) override { post(paused ? Mix_PauseMusic : Mix_ResumeMusic); }
    void setMusicVolume(float volume) override {
        post([volume] { Mix_VolumeMusic(mixerVolume(volume)); });
    }

private:
    struct Problem {
        std::string file;
        std::string reason;
    };

    // The log belongs to the game's thread, which collects what the worker found with each request.
    void post(std::function<void()> job) {
        reportProblems();
        worker_.post(std::move(job));
    }
    void note(const std::filesystem::path& file, Mixer::Problem problem) {
        if (!problem) return;
        const std::scoped_lock lock(mutex_);
        problems_.push_back({file.filename(), std::move(*problem)});
    }
    void reportProblems() {
        const std::scoped_lock lock(mutex_);
        for (const auto& [file, reason] : problems_) reportBadAsset(file, reason);
        problems_.clear();
    }

    Device device_;
    Mixer mixer_;  // the worker's alone
    std::mutex mutex_;
    std::vector<Problem> problems_;
    Worker worker_;  // last, so that it has ended before the rest goes
};

}  // namespace

std::unique_ptr<AudioBackend> openSoundDevice() {
    // Signals are the host's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto backend = std::make_unique<DeviceBackend>();
    if (backend->isOpen()) return backend;
    logDebug(std::string("No sound device: ") + SDL_GetError());
    return std::make_unique<SilentBackend>();
}

}  // namespace engine
