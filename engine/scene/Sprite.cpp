/*
 * Maps a rectangle of texture pixels onto the node's size. Textures and rectangles set the source,
 * and `draw` stretches it to whatever size the node has by then.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite(Texture* texture) {
    setAnchor({0.5f, 0.5f});
    setTexture(texture);
}

Sprite::Sprite(std::string_view file) : Sprite() { setPicture(file); }

void Sprite::setPicture(std::string_view file) {
    std::string name(file);  // `file` may be a view of `picture_`
    setTexture(textures().get(name));
    // Set last, since `setTexture` overwrites the name, and with nothing at all if there is no
    // texture.
    picture_ = std::move(name);
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    picture_ = texture ? texture->name() : std::string();
    if (!texture) return;
    source_ = Rect::at({}, texture->size());
    if (size() != Size{}) return;
    // A texture 200 pixels wide with density 2 gives a width of 100.
    setSize({source_.width / texture->density(), source_.height / texture->density()});
}

void Sprite::setTextureRect(const Rect& rect) {
    const float density = texture_ ? texture_->density() : 1;
    source_ = Transform{.a = density, .d = density}.apply(rect);
    setSize(rect.size());
}

void Sprite::draw(DrawList& list, const Transform& world) {
    if (!texture_ || !hasArea(source_)) return;
    const auto [width, height] = size();
    // Flipped, with width 100 and source width 200, x is scaled by -0.5 and moved by 100, so 0
    // lands at 100 and 200 at 0.
    const Transform stretch{.a = (flippedX_ ? -width : width) / source_.width,
                            .d = (flippedY_ ? -height : height) / source_.height,
                            .tx = flippedX_ ? width : 0,
                            .ty = flippedY_ ? height : 0};
    list.add(*texture_, world * stretch, source_, {color(), opacity()});
}

}  // namespace engine
