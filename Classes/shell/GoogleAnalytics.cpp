/*
 * Passes analytics calls to the host by method name with one text argument; a call that the host
 * does not take is logged and dropped.
 */
#include "Classes/shell/GoogleAnalytics.h"

#include "Classes/kit/Engine.h"
#include "engine/host/HostPort.h"

namespace sunquill {
namespace {

constexpr std::string_view kLogTag = "GoogleAnalyticsJni";

// `method` must match the host's own name for it.
void forward(const std::string& method, const std::string& argument) {
    if (callHost({HostClass::analytics, method, HostSignature::takesText, argument})) return;
    logDebug("Failed to find static method of " + method, kLogTag);
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    forward("setTrackerWithTrackingId", id);
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    logDebug("called", kLogTag);
    forward("sendScreen", name);
}

}  // namespace sunquill
