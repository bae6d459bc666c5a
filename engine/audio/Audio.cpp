#include "engine/audio/Audio.h"

#include <algorithm>
#include <sstream>

#include "engine/audio/Mp3.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The names of the spoken files, one a line. A pack without it has no voices.
constexpr std::string_view kVoiceList = "voices.txt";

}  // namespace

void Audio::setEffectsVolume(float volume) {
    backend_->setEffectsVolume(std::clamp(volume, 0.0f, 1.0f));
}

void Audio::playMusic(std::string_view file) {
    if (isPlayable(file)) backend_->playMusic(files().assetPath(file));
}

void Audio::setMusicVolume(float volume) {
    backend_->setMusicVolume(std::clamp(volume, 0.0f, 1.0f));
}

EffectId Audio::startEffect(std::string_view file, bool loops) {
    if (!isPlayable(file)) return kNoEffect;
    backend_->playEffect({++latestId_, files().assetPath(file), loops, isVoice(file)});
    return latestId_;
}

bool Audio::isPlayable(std::string_view file) {
    if (const auto known = playable_.find(file); known != playable_.end()) return known->second;

    // The device reads the file again each time that it decodes it, and says so if it cannot.
    const FileBytes read = readWholeMp3(files().assetPath(file));
    if (!read.bytes) reportBadAsset(file, read.problem);
    playable_.emplace(file, read.bytes.has_value());
    return read.bytes.has_value();
}

bool Audio::isVoice(std::string_view file) {
    if (!voices_) {
        voices_.emplace();
        const FileBytes read = readFile(files().assetPath(kVoiceList), kLargestList);
        if (!read.bytes && read.problem != kMissing) reportBadAsset(kVoiceList, read.problem);
        std::istringstream list(read.bytes.value_or(""));
        for (std::string name; std::getline(list, name);) voices_->insert(name);
    }
    return voices_->contains(file);
}

}  // namespace engine
