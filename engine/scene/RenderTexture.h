#pragma once

#include <filesystem>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A picture that nodes are drawn into. It starts transparent, keeps what it is given until it is
// cleared, and shows itself centred on its position.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height) {
        return make<RenderTexture>(width, height);
    }

    RenderTexture(int width, int height);

    // Draws the node and its children, placed as if the picture were the node's parent.
    // False when there is no GL to draw with.
    bool render(Node& node);

    // The same in steps, for many nodes or one node in many places: each `paint` notes the node as
    // it stands at that moment, and `end` draws them all.
    void begin() { list_.clear(); }
    void paint(Node& node) { node.visit(list_, {}); }
    bool end();

    void clear(Pixel color = {});

    // The texture lies upside down, with row 0 at y 0; the sprite shows it the right way up.
    Texture* texture() const { return sprite_->texture(); }
    Sprite* sprite() const { return sprite_.get(); }

    // The right way up, in plain colour.
    Image readImage() const;
    // Writes the file whole or not at all. A failure is logged; a picture that could not be drawn
    // is one.
    [[nodiscard]] bool saveAsPng(const std::filesystem::path& path) const;

private:
    Ref<Sprite> sprite_;
    DrawList list_;
    bool incomplete_ = false;  // some drawing has failed since the last clearing
};

}  // namespace engine
