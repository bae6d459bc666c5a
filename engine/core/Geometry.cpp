/*
 * Does the arithmetic of rectangles and affine maps: building a map, applying it to a box and
 * undoing it.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect overlap(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // Rectangles that are apart give a negative difference, which becomes 0.
    return {x, y, std::max(std::min(a.right(), b.right()) - x, 0.0f),
            std::max(std::min(a.top(), b.top()) - y, 0.0f)};
}

Transform Transform::placement(Point offset, float degrees, float scaleX, float scaleY) {
    if (degrees == 0) return {scaleX, 0, 0, scaleY, offset.x, offset.y};
    const float radians = degrees * kRadiansPerDegree;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Clockwise with y up: 90 degrees takes (1, 0) to (0, -1).
    return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, offset.x, offset.y};
}

Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point up{c * rect.height, d * rect.height};
    // An edge that points left or down moves the corner of the box that way by its extent.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f),
            std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = a * d - b * c;
    // Besides 0 this refuses subnormal, infinite and NaN determinants, so `k` stays finite.
    if (!std::isnormal(determinant)) return std::nullopt;
    const float k = 1 / determinant;
    return Transform{d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
