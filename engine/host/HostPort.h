#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The host's classes, by role. Their real names are the host's business.
enum class HostClass { activity, bridge, engineActivity, glView, utility, analytics };

enum class HostSignature {
    plain,            // void method()
    takesText,        // void method(String)
    returnsText,      // String method()
    returnsActivity,  // an object of the activity class, which is ignored
};

// A call of one of the host's static methods.
struct HostCall {
    HostClass owner;
    std::string_view method;
    HostSignature signature = HostSignature::plain;
    std::string argument;
};

// The one way from the game to whatever runs it: a Java VM, the desktop player or a test.
class HostPort {
public:
    virtual ~HostPort() = default;

    // The method's text, empty unless it returns one, or nothing when the host lacks the method.
    virtual std::optional<std::string> call(const HostCall& call) = 0;

    virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
};

// The port must outlive its use. With none set, every method is missing.
void setHostPort(HostPort* port);

// As `HostPort::call`. A missing method is logged and skipped.
std::optional<std::string> callHost(const HostCall& call);

void showMessageBox(const std::string& title, const std::string& text);

}  // namespace engine
