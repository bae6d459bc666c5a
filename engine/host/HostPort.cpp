/*
 * Forwards calls to the one port kept in a service; the pointer is not owned.
 */
#include "engine/host/HostPort.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

struct Host {
    HostPort* port = nullptr;
};

}  // namespace

void setHostPort(HostPort* port) { service<Host>().port = port; }

std::optional<std::string> callHost(const HostCall& call) {
    HostPort* const port = service<Host>().port;
    auto result = port ? port->call(call) : std::nullopt;
    // An empty text counts as an answer; only nullopt, from a missing port or a missing method, is
    // logged.
    if (!result) logDebug(std::string("Failed to find static method id of ").append(call.method));
    return result;
}

void showMessageBox(const std::string& title, const std::string& text) {
    if (HostPort* const port = service<Host>().port) port->showMessageBox(title, text);
}

}  // namespace engine
