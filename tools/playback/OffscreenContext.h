#pragma once

struct SDL_Window;

namespace playback {

// A GL context with a window of the design size that needs no display. It costs nothing until it
// is first asked for:
//     engine::renderer().setContextProvider([&] { return context.makeCurrent(); });
class OffscreenContext {
public:
    OffscreenContext() = default;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext() { close(); }

    // Makes the context if there is none. A failure is logged once.
    bool makeCurrent();

    // Destroys the context and all that it holds, as a phone does to a game in the background.
    void close();

private:
    bool open();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace playback
