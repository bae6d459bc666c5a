#pragma once

#include <memory>

#include "engine/render/Batcher.h"
#include "engine/render/GlTexture.h"

namespace engine {

// Everything that the engine keeps in one GL context, and every call to it. Destroying the device
// touches no GL, because by then the context may be gone; what it made goes with the context.
class GlDevice {
public:
    // Null when no usable context is current.
    static std::unique_ptr<GlDevice> create();

    // Whether the current context is still the one that this device was made in.
    bool isIntact() const;

    void drawFrame(const Batcher& batcher, Size area, const PixelBox& frame);
    Image readFrame(const PixelBox& frame) const;
    // Also brings the pixels that the texture keeps up to date.
    bool drawInto(const Batcher& batcher, Texture& target);

private:
    void drawBatches(const Batcher& batcher, Size area, const PixelBox& viewport);
    void useShading(Batcher::Shading shading, Size area);
    void bind(Texture& texture);
    void upload(Texture& texture);

    unsigned plainProgram_ = 0;
    unsigned reducedProgram_ = 0;  // built when it is first needed
    std::shared_ptr<GlTexture::RetiredNames> retired_ = std::make_shared<GlTexture::RetiredNames>();
};

}  // namespace engine
