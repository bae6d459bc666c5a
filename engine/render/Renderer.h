#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Notifications.h"
#include "engine/core/Services.h"
#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"

namespace engine {

class GlDevice;
class Node;

// Draws with OpenGL ES 2.0, in the context that the host has made current.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // For a host that would rather not make a context unless something is drawn. `makeCurrent` is
    // called before the first drawing, and after a loss; it tells whether there is a context now.
    void setContextProvider(std::function<bool()> makeCurrent);

    // The window's size in pixels, to which the design space is stretched.
    void setFrameSize(int width, int height) { frame_ = {0, 0, width, height}; }

    // These give false or nothing, and log why once, when there is no GL to draw with.
    bool draw(Node& root);
    // Draws, and reads the window back.
    std::optional<Image> capture(Node& root);
    // Lays the list over what a texture that was made from pixels holds, with row 0 at y 0.
    bool drawInto(Texture& target, const DrawList& list);

    // The context is gone, with all that it held. Everything is uploaded again as it is needed.
    // `kComeToForeground` does the same, unless the context turns out to have survived.
    void contextLost();

private:
    GlDevice* device();

    std::function<bool()> makeCurrent_;
    std::unique_ptr<GlDevice> device_;
    Notifications::Subscription foreground_;
    PixelBox frame_{0, 0, static_cast<int>(kWindowSize.width),
                    static_cast<int>(kWindowSize.height)};
    DrawList list_;
    Batcher batcher_;
};

inline Renderer& renderer() { return service<Renderer>(); }

}  // namespace engine
