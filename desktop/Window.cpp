#include "desktop/Window.h"

#include <EGL/egl.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/render/Renderer.h"

namespace desktop {

using namespace engine;

namespace {

constexpr float kMostOfTheScreen = 0.92f;  // leaves room for the title bar

void setHints() {
    // Left to itself, SDL falls back on drivers that show nothing. SDL_VIDEODRIVER still wins.
    const bool hasWayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11,kmsdrm");
    // Where there is no driver, EGL fails in a way that can be reported; GLX ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/false);
    SDL_SetHint(SDL_HINT_APP_NAME, "Sunquill");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

void askForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// The size of what is drawn into, as the window system has it. SDL's own figure is what it asked
// for: a window that asks to fill the screen where no window manager grants it stays as it was.
std::optional<SDL_Point> surfacePixels() {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return std::nullopt;
    EGLint width = 0, height = 0;
    if (!eglQuerySurface(display, surface, EGL_WIDTH, &width) ||
        !eglQuerySurface(display, surface, EGL_HEIGHT, &height) || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return SDL_Point{width, height};
}

// The design size, shrunk if the screen is too small for it.
SDL_Point firstSize() {
    float scale = 1;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        scale = std::min({scale, static_cast<float>(screen.w) / kWindowSize.width,
                          static_cast<float>(screen.h) * kMostOfTheScreen / kWindowSize.height});
    }
    return {static_cast<int>(kWindowSize.width * scale),
            static_cast<int>(kWindowSize.height * scale)};
}

}  // namespace

Window::Window(bool fullscreen) {
    setHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure_ = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return;
    }
    askForGles2();
    const SDL_Point size = firstSize();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Sunquill", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        failure_ = std::string("no OpenGL ES 2.0 to draw with (") + SDL_GetError() + ")";
        return;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    measure();
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::measure() {
    SDL_Point claimed, claimedPixels;
    SDL_GetWindowSize(window_, &claimed.x, &claimed.y);
    SDL_GL_GetDrawableSize(window_, &claimedPixels.x, &claimedPixels.y);
    pixels_ = surfacePixels().value_or(claimedPixels);
    // A dense screen has more pixels than the mouse has units; that ratio SDL does know.
    const auto units = [](int pixels, int unitsClaimed, int pixelsClaimed) {
        return pixelsClaimed > 0 ? static_cast<float>(pixels) * unitsClaimed / pixelsClaimed
                                 : static_cast<float>(pixels);
    };
    size_ = {units(pixels_.x, claimed.x, claimedPixels.x),
             units(pixels_.y, claimed.y, claimedPixels.y)};
}

bool Window::show(Node& scene) {
    measure();
    renderer().setFrameSize(pixels_.x, pixels_.y);
    if (!renderer().draw(scene)) return false;
    SDL_GL_SwapWindow(window_);
    return true;
}

}  // namespace desktop
