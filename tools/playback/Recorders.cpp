/*
 * Stands in for the host and the sound device: calls become events, and the sound state goes into
 * the shared Speaker.
 */
#include "tools/playback/Recorders.h"

namespace playback {

std::optional<std::string> RecordingHost::call(const engine::HostCall& call) {
    std::string text(call.method);
    if (!call.argument.empty()) text += ' ' + call.argument;
    record_(Event::Kind::host, std::move(text));

    // An answer is given whatever the method, never nullopt.
    return call.method == "getCurrentLanguage" ? language_ : "";
}

void RecordingHost::showMessageBox(const std::string& /*title*/, const std::string& text) {
    record_(Event::Kind::host, "showMessageBox " + text);
}

void RecordingBackend::playEffect(const engine::Effect& effect) {
    // Kept until it is stopped; a one-shot effect leaves just its event.
    if (effect.loops) speaker_.loops.emplace(effect.id, effect.file.filename());
    record_(Event::Kind::sound, effect.file.filename());
}

void RecordingBackend::playMusic(const std::filesystem::path& file) {
    record_(Event::Kind::music, file.filename());
}

}  // namespace playback
