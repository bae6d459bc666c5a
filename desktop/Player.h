#pragma once

#include <filesystem>
#include <memory>

#include "desktop/Controls.h"
#include "desktop/DesktopHost.h"
#include "desktop/Window.h"
#include "engine/host/Application.h"
#include "engine/host/Runtime.h"

namespace desktop {

// The game, running in an open window.
class Player {
public:
    Player(Window& window, const std::filesystem::path& assetFolder, const User& user);

    // Plays until the window is closed or the game is left. False when it could not be drawn.
    bool run();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);

    Window& window_;
    DesktopHost host_;
    engine::Runtime runtime_;
    std::unique_ptr<engine::Application> application_;
    Controls controls_;
    bool inBackground_ = false;
};

}  // namespace desktop
