/*
 * Collects the quads of visited nodes in a list and draws them into the texture of a child sprite.
 * A failed drawing leaves a mark that only `clear` removes, and while it stands no file is saved.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"

namespace engine {

// The list takes its size from the sprite, so the sprite has to be declared, and thus initialised,
// first.
RenderTexture::RenderTexture(int width, int height)
    : sprite_(addChild(Sprite::create(Texture::create(Image(width, height))))),
      list_(sprite_->size()) {
    sprite_->setFlippedY(true);
}

bool RenderTexture::render(Node& node) {
    begin();
    paint(node);
    return end();
}

bool RenderTexture::end() {
    // An empty list counts as drawn without asking the renderer.
    const bool drawn = list_.quads().empty() || renderer().drawInto(*texture(), list_);
    list_.clear();
    if (!drawn) incomplete_ = true;
    return drawn;
}

void RenderTexture::clear(Pixel color) {
    texture()->update(Image(texture()->width(), texture()->height(), color));
    incomplete_ = false;
}

Image RenderTexture::readImage() const {
    Image image = texture()->pixels_;
    image.flipRows();
    image.unpremultiply();
    return image;
}

bool RenderTexture::saveAsPng(const std::filesystem::path& path) const {
    if (incomplete_) {
        logError("The picture for " + printable(path.native()) + " could not be drawn");
    }
    return !incomplete_ && savePng(readImage(), path);
}

}  // namespace engine
