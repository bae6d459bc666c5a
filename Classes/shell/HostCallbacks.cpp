/*
 * Reacts to what the host reports. The advertisement events show a message and store whether an
 * advertisement is available. A new scale is parsed, checked and put in the shared state before
 * demoClass is told to apply it.
 */
#include "Classes/shell/HostCallbacks.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "Classes/kit/Engine.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/StoredSettings.h"
#include "Classes/shell/demoClass.h"
#include "engine/host/HostPort.h"

namespace sunquill {
namespace {

std::optional<int> leadingNumber(const char* text) {
    if (!text) return std::nullopt;
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    // With no digits, strtoll leaves `end` at `text`; a number too big for an int is refused as
    // well. "50abc" passes as 50.
    if (end == text || !std::in_range<int>(number)) return std::nullopt;
    return static_cast<int>(number);
}

void announceAd(const std::string& message, bool available) {
    showMessageBox(message, message);
    store(kIsAdAvailable, available);
}

}  // namespace

void AndroidJNI::isAdColonyAdAvailable() { announceAd("AdColony ad Available", true); }

void AndroidJNI::AdColonyVideoShown() { announceAd("AdColony Video Compelte", false); }

void AndroidJNI::saveShareCallback() { logDebug("Sharing Done"); }

void AndroidJNI::ScaleMyView(const char* percent) {
    const auto number = leadingNumber(percent);
    if (!number) {
        logError("ScaleMyView needs a whole number");
        return;
    }
    if (*number < 0 || *number > 100) {
        logError(format("ScaleMyView needs a percentage from 0 to 100, not %d", *number));
        return;
    }
    // Without a scene the call is dropped, not kept for later.
    if (!director().runningScene()) return;
    // 0 to 100 is stored as 1 to 101.
    globals().ScalePixels = static_cast<float>(*number) + 1;
    demoClass::ScaleMyView_Global();
    logDebug(format("%d View Scale", *number));
}

}  // namespace sunquill
