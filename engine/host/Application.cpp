/*
 * Turns two requests of the game into calls of the host's static methods.
 */
#include "engine/host/Application.h"

#include "engine/host/DeviceLanguageTable.h"
#include "engine/host/HostPort.h"

namespace engine {

int Application::getCurrentLanguage() {
    const auto code =
        callHost({HostClass::utility, "getCurrentLanguage", HostSignature::returnsText});
    // No answer becomes an empty code, which is not in the table and so gives 13, English.
    return deviceLanguageIndex(code.value_or(""));
}

void Application::ShowFullScreenAd() {
    callHost({HostClass::engineActivity, "showInterstitialAd"});
}

}  // namespace engine
