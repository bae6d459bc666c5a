/*
 * Turns quads into triangles, grouped into runs that share texture, shading and clip. build() goes
 * through them in two directions: cut() works from front to back, so that occlusion_ already knows
 * the solid parts in front of each quad, and emit() from back to front, so that blending puts
 * later quads on top. Between the two, pieces_ holds what is left to draw, with pointers into the
 * list, which must not change until build() returns.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace engine {
namespace {

// Below this scale one sample for each pixel makes thin lines break up.
constexpr float kReducedScale = 0.6f;
// Edges are put on the rasteriser's own grid, so that neighbouring patches meet exactly.
constexpr float kSubpixels = 256;

Rect toRect(const PixelBox& box) {
    return {static_cast<float>(box.left), static_cast<float>(box.top),
            static_cast<float>(box.width()), static_cast<float>(box.height())};
}

std::array<Point, 4> cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y},
             {rect.right(), rect.y},
             {rect.right(), rect.top()},
             {rect.x, rect.top()}}};
}

// Where an upright quad puts a part of its picture.
Rect placeUpright(const DrawList::Quad& quad, const Rect& part) {
    const auto snap = [](float value, float low, float high) {
        // Clamping keeps a patch inside its clip. An edge at 10.3 becomes 2637 / 256, and a
        // neighbour with the same edge lands on the same value.
        return std::round(std::clamp(value, low, high) * kSubpixels) / kSubpixels;
    };
    const auto place = [&](Point pixel) {
        const Point point = quad.placement.apply(pixel);
        return Point{snap(point.x, quad.clip.x, quad.clip.right()),
                     snap(point.y, quad.clip.y, quad.clip.top())};
    };
    const Point from = place({part.x, part.y});
    const Point to = place({part.right(), part.top()});
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
            std::abs(to.y - from.y)};
}

Point scaleOf(const Transform& map) {
    // The lengths of the two axes, so a turn does not count: a = 0 and b = 2 still give a scale of
    // 2.
    return {std::sqrt(map.a * map.a + map.b * map.b), std::sqrt(map.c * map.c + map.d * map.d)};
}

Pixel tintOf(const Paint& paint) {
    return premultiplied({paint.color.red, paint.color.green, paint.color.blue, paint.opacity});
}

}  // namespace

void Batcher::build(const DrawList& list, float zoom) {
    textures_.clear();
    for (const auto& quad : list.quads()) textures_.push_back(quad.texture.get());
    Texture::prepare(textures_);

    zoom_ = zoom;
    occlusion_ = Occlusion(list.area());
    pieces_.clear();
    for (const auto& quad : list.quads() | std::views::reverse) cut(quad);

    vertices_.clear();
    batches_.clear();
    for (const Piece& piece : pieces_ | std::views::reverse) emit(piece);
}

void Batcher::cut(const DrawList::Quad& quad) {
    const Transform& placement = quad.placement;
    const Point scale = scaleOf(placement) * zoom_;
    // A picture at half size is reduced at zoom 1, but not at zoom 2, where 0.5 * 2 = 1.
    const bool reduced = std::min(scale.x, scale.y) < kReducedScale;
    if (!reduced && placement.b == 0 && placement.c == 0) {
        // Pieces are emitted in reverse, so the blended patches, taken first, are drawn after the
        // solid ones.
        cutPatches(quad, false);
        cutPatches(quad, true);
        return;
    }

    // The patches of a turned picture would not meet exactly, so it stays in one piece.
    const Rect part = overlap(quad.source, toRect(quad.texture->coverage().bounds));
    if (!hasArea(part)) return;
    // The box round a turned picture is larger than the picture itself, so the quad is dropped
    // only when even that box is hidden.
    if (!hasArea(occlusion_.visiblePart(overlap(placement.apply(part), quad.clip)))) return;
    auto corners = cornersOf(part);
    for (Point& corner : corners) corner = placement.apply(corner);
    pieces_.push_back({&quad, corners, reduced ? Shading::reduced : Shading::blended});
}

// Takes either the patches that need no blending or those that do, to keep each kind in one batch.
void Batcher::cutPatches(const DrawList::Quad& quad, bool solid) {
    const bool paintIsSolid = quad.paint.opacity == kOpaque;
    for (const auto& patch : quad.texture->coverage().patches) {
        if ((patch.solid && paintIsSolid) != solid) continue;
        const Rect part = overlap(quad.source, toRect(patch.box));
        if (!hasArea(part)) continue;
        const Rect place = placeUpright(quad, part);
        const Rect visible = occlusion_.visiblePart(place);
        if (!hasArea(visible)) continue;
        pieces_.push_back({&quad, cornersOf(visible), solid ? Shading::solid : Shading::blended});
        // Blended parts let what is behind them show, so they hide nothing. `place` already lies
        // within the quad's clip, so nothing outside the clip is hidden either.
        if (solid) occlusion_.hide(place);
    }
}

void Batcher::emit(const Piece& piece) {
    const DrawList::Quad& quad = *piece.quad;
    const auto toPixels = quad.placement.inverse();
    if (!toPixels) return;

    const Rect uploaded = toRect(quad.texture->coverage().bounds);
    // Four samples, each in the middle of a quarter of the dot that is drawn.
    const Point scale = scaleOf(quad.placement) * zoom_;
    // At scale 0.5 a drawn dot spans 2 picture pixels, and a quarter of that is 0.5; over an
    // uploaded width of 128 this gives about 0.0039.
    const Point spread{0.25f / (scale.x * uploaded.width), 0.25f / (scale.y * uploaded.height)};
    const Pixel tint = tintOf(quad.paint);

    std::array<Vertex, 4> corners;
    std::ranges::transform(piece.corners, corners.begin(), [&](Point position) {
        // Worked back from the world position, so a corner moved by clipping or occlusion still
        // finds its own place in the picture.
        const Point pixel = toPixels->apply(position) - Point{uploaded.x, uploaded.y};
        return Vertex{
            position, {pixel.x / uploaded.width, pixel.y / uploaded.height}, spread, tint};
    });

    // Only the last batch may grow, as joining an earlier one would change what lies on top:
    // textures A, B, A need three batches.
    const bool continues = !batches_.empty() && batches_.back().texture == quad.texture.get() &&
                           batches_.back().shading == piece.shading &&
                           batches_.back().clip == quad.clip;
    if (!continues) {
        batches_.push_back(
            {quad.texture.get(), piece.shading, quad.clip, static_cast<int>(vertices_.size()), 0});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back(corners[corner]);
        ++batches_.back().vertexCount;
    }
}

}  // namespace engine
