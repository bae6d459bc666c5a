/*
 * Collects what is to be drawn as quads, each with its placement, clip and paint, and drops on
 * entry what could not be seen. Both fill() and the shorter add() end in the longer add(), where
 * the checks are made.
 */
#include "engine/render/DrawList.h"

#include <cmath>

namespace engine {
namespace {

// Less than this many square pixels cannot be seen.
constexpr float kLeastArea = 0.01f;
// Of the texture whose middle pixel makes plain rectangles; like a picture's, no power of two.
constexpr int kWhiteSide = 3;

bool isDrawable(const Transform& world, const Rect& source) {
    // The factor by which area grows: 32 by 32 at scale 0.003 covers about 0.0092 and is dropped.
    // A sum with an infinity or a NaN in it is never finite, so one test serves all.
    const float stretch = std::abs(world.a * world.d - world.b * world.c);
    return hasArea(source) && std::isfinite(stretch + world.tx + world.ty) &&
           stretch * source.width * source.height >= kLeastArea;
}

}  // namespace

void DrawList::add(Texture& texture, const Transform& world, const Paint& paint) {
    add(texture, world, Rect::at({}, texture.size()), paint);
}

void DrawList::add(Texture& texture, const Transform& world, const Rect& source,
                   const Paint& paint) {
    if (paint.opacity == 0 || !isDrawable(world, source)) return;
    // Turns the picture's y axis over and moves the source to the origin: for {32, 0, 32, 32},
    // pixel (32, 32) goes to (0, 0).
    const Transform placement = world * Transform{1, 0, 0, -1, -source.x, source.top()};
    if (!hasArea(overlap(placement.apply(source), clips_.back()))) return;
    quads_.push_back({&texture, placement, source, clips_.back(), paint});
}

void DrawList::fill(const Rect& rect, Color color, Opacity opacity) {
    if (!white_) white_ = Texture::create(Image(kWhiteSide, kWhiteSide, {255, 255, 255, 255}));
    add(*white_, {rect.width, 0, 0, rect.height, rect.x, rect.y}, {1, 1, 1, 1}, {color, opacity});
}

void DrawList::pushClip(const Rect& rect) { clips_.push_back(overlap(rect, clips_.back())); }

void DrawList::popClip() {
    // The first clip stays, since add() reads the last one without a check.
    if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::clear() {
    quads_.clear();
    clips_.resize(1);
}

}  // namespace engine
