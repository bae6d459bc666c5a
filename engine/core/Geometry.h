#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// A place or an offset in design pixels. The origin is bottom-left and y is up.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Exactly `from` at 0 and exactly `to` at 1.
constexpr Point lerp(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

// An upright rectangle, given by its bottom-left corner. Its edges count as inside.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect at(Point corner, Size size) {
        return {corner.x, corner.y, size.width, size.height};
    }
    static constexpr Rect around(Point centre, Size size) {
        return at(centre - size.centre(), size);
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }

    constexpr bool contains(Point point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// What two rectangles share; it has no width or no height when they do not overlap.
Rect overlap(const Rect& a, const Rect& b);
// Also false for a rectangle whose numbers are not numbers.
constexpr bool hasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

// An affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // Scales, then turns clockwise, then moves.
    static Transform placement(Point offset, float degrees, float scaleX, float scaleY);

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    // The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    // Nothing for a map that flattens the plane, such as scale 0.
    std::optional<Transform> inverse() const;

    // `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

// The design space, which is stretched to the window whatever its shape.
inline constexpr Size kWindowSize{1024, 768};
inline constexpr Point kWindowCentre = kWindowSize.centre();
inline constexpr Rect kWindowRect = Rect::at({}, kWindowSize);

}  // namespace engine
