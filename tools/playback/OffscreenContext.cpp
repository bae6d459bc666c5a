/*
 * Gives the renderer an OpenGL ES 2 context from SDL's off-screen driver. The first makeCurrent
 * starts SDL's video, then makes a hidden-from-view window and its context; later calls reuse them
 * until close destroys both, after which the next call makes new ones.
 */
#include "tools/playback/OffscreenContext.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"

namespace playback {
namespace {

// The driver then stays for the life of the process: it leaks each time that it is unloaded.
bool startVideo() {
    // Override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // These apply to contexts made later, so they must precede SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    return SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

bool OffscreenContext::makeCurrent() {
    if ((context_ || open()) && SDL_GL_MakeCurrent(window_, context_) == 0) return true;
    // Read before close, whose SDL calls could replace the error.
    engine::logErrorOnce(std::string("No off-screen GL context: ") + SDL_GetError());
    close();
    return false;
}

bool OffscreenContext::open() {
    // Tried once per process, and a failure is remembered as well.
    static const bool started = startVideo();
    if (!started) return false;
    window_ = SDL_CreateWindow("", 0, 0, static_cast<int>(engine::kWindowSize.width),
                               static_cast<int>(engine::kWindowSize.height), SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

void OffscreenContext::close() {
    // The context goes before its window. Nulling both lets close be called again, as the
    // destructor does.
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

}  // namespace playback
