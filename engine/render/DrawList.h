#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

// How a quad is laid on what is behind it.
struct Paint {
    Color color = kWhite;
    Opacity opacity = kOpaque;
};

// What one frame shows, from back to front. The nodes fill it; it knows nothing of GL.
// Whatever is transparent, flat or out of sight is dropped at once.
class DrawList {
public:
    struct Quad {
        Ref<Texture> texture;
        Transform placement;  // from the texture's pixels (y down) into the world
        Rect source;          // in the texture's pixels
        Rect clip;            // in the world
        Paint paint;
    };

    // `area` is the part of the world that will be seen.
    explicit DrawList(Size area = kWindowSize) : clips_{Rect::at({}, area)} {}

    // The picture stands upright with its bottom-left corner at the origin of `world`, one unit
    // to a pixel.
    void add(Texture& texture, const Transform& world, const Paint& paint = {});
    // The same for a part of it. `source` is in pixels from the picture's top-left corner.
    void add(Texture& texture, const Transform& world, const Rect& source, const Paint& paint = {});

    // A plain rectangle, in world coordinates.
    void fill(const Rect& rect, Color color, Opacity opacity = kOpaque);

    // Until the matching `popClip`, nothing is drawn outside this rectangle of the world.
    void pushClip(const Rect& rect);
    void popClip();

    void clear();

    Size area() const { return clips_.front().size(); }
    const std::vector<Quad>& quads() const { return quads_; }

private:
    std::vector<Quad> quads_;
    std::vector<Rect> clips_;
    Ref<Texture> white_;
};

}  // namespace engine
