/*
 * Draws a tree of nodes or a ready list by way of the Batcher and a GlDevice, which is made on
 * first use. For a frame the nodes fill `list_`, the batcher turns it into batches, and the device
 * draws them. The list and batcher are kept from frame to frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GlDevice.h"
#include "engine/scene/Node.h"

namespace engine {

Renderer::Renderer()
    : foreground_(notifications().observe(kComeToForeground, [this] {
          if (device_ && !device_->isIntact()) contextLost();
      })) {}

Renderer::~Renderer() = default;

void Renderer::setContextProvider(std::function<bool()> makeCurrent) {
    makeCurrent_ = std::move(makeCurrent);
}

// Destroying the device also ends its list of retired names, by which each GlTexture sees that it
// no longer exists and must be uploaded again.
void Renderer::contextLost() { device_.reset(); }

GlDevice* Renderer::device() {
    if (!device_ && (!makeCurrent_ || makeCurrent_())) device_ = GlDevice::create();
    if (!device_) logErrorOnce("There is no OpenGL ES 2.0 context to draw with");
    return device_.get();
}

bool Renderer::draw(Node& root) {
    GlDevice* const gl = device();
    if (!gl) return false;
    if (frame_.empty()) return true;
    root.visit(list_, {});
    // The smaller ratio counts: a frame 2 times as wide and 1.5 times as high as the design gives
    // 1.5.
    batcher_.build(list_, std::min(static_cast<float>(frame_.width()) / kWindowSize.width,
                                   static_cast<float>(frame_.height()) / kWindowSize.height));
    gl->drawFrame(batcher_, kWindowSize, frame_);
    list_.clear();
    return true;
}

std::optional<Image> Renderer::capture(Node& root) {
    if (!draw(root)) return std::nullopt;
    // A true result from `draw` means that `device_` is set.
    return device_->readFrame(frame_);
}

bool Renderer::drawInto(Texture& target, const DrawList& list) {
    GlDevice* const gl = device();
    if (!gl) return false;
    batcher_.build(list);
    return gl->drawInto(batcher_, target);
}

}  // namespace engine
