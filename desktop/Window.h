#pragma once

#include <SDL.h>

#include <string>

#include "engine/scene/Node.h"

namespace desktop {

// A resizable window with a current OpenGL ES 2.0 context.
class Window {
public:
    explicit Window(bool fullscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Why the window could not be opened; empty when it is open.
    const std::string& failure() const { return failure_; }

    // In the units of the mouse's events, which on a dense screen are larger than pixels. As it
    // really is when the last frame was shown, whatever was asked of the window manager.
    engine::Size size() const { return size_; }

    // False when GL has failed, which the renderer logs.
    bool show(engine::Node& scene);

private:
    void measure();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    SDL_Point pixels_{};
    engine::Size size_;
    std::string failure_;
};

}  // namespace desktop
