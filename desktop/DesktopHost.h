#pragma once

#include <utility>

#include "desktop/User.h"
#include "engine/host/HostPort.h"

namespace desktop {

// The host's methods on a desktop. Advertisements, analytics and more games do nothing.
class DesktopHost final : public engine::HostPort {
public:
    explicit DesktopHost(User user) : user_(std::move(user)) {}

    std::optional<std::string> call(const engine::HostCall& call) override;
    // Only advertisements have anything to say.
    void showMessageBox(const std::string& /*title*/, const std::string& /*text*/) override {}

    // Whether the back key has been pressed on the bare main screen.
    bool wasAskedToQuit() const { return askedToQuit_; }

private:
    void keepDatedCopy(const std::string& savedPicture) const;

    User user_;
    bool askedToQuit_ = false;
};

}  // namespace desktop
