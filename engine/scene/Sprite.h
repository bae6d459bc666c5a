#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    // A picture that is missing or damaged is reported and gives an empty sprite.
    static Sprite* create(std::string_view file) { return make<Sprite>(file); }
    static Sprite* create(Texture* texture) { return make<Sprite>(texture); }

    explicit Sprite(Texture* texture = nullptr);
    explicit Sprite(std::string_view file);

    // The sprite keeps its size and the new picture is stretched into it. Only a sprite that has no
    // size yet takes the picture's.
    void setPicture(std::string_view file);
    void setTexture(Texture* texture);

    // The file that was asked for; empty when the texture came from none.
    const std::string& picture() const { return picture_; }
    Texture* texture() const { return texture_.get(); }

    // Shows only this part, in design pixels from the picture's top-left corner, and takes its
    // size.
    void setTextureRect(const Rect& rect);

    // These mirror the picture in place, and not the children.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

protected:
    void draw(DrawList& list, const Transform& world) override;

private:
    Ref<Texture> texture_;
    std::string picture_;
    Rect source_;  // in the texture's pixels
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
