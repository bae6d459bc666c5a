#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {

// A coarse map of what solid pictures hide, for working through a frame from front to back.
class Occlusion {
public:
    explicit Occlusion(Size area = kWindowSize)
        : cell_{area.width / kCells, area.height / kCells} {}

    void hide(const Rect& rect);
    // The rectangle less its hidden margins; without area if none of it shows.
    Rect visiblePart(const Rect& rect) const;

    bool hidesEverything() const;

private:
    using Row = std::uint32_t;  // a bit for each hidden cell
    static constexpr int kCells = 32;

    static Row columns(int first, int end);
    static int lineBelow(float place, float cell);
    static int lineAbove(float place, float cell);

    Size cell_;
    std::array<Row, kCells> rows_{};
};

}  // namespace engine
