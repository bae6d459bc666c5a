/*
 * Keeps a grid of 32 by 32 cells, one bit each, of what is already covered. `hide` rounds inwards
 * and marks only cells that lie wholly inside the rectangle, while `visiblePart` rounds outwards
 * and looks at each cell touched. So rounding can leave too much visible, but never too little.
 */
#include "engine/render/Occlusion.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

// Sets the bits from `first` up to `end`: 2 and 5 give 7 << 2, bits 2 to 4. An empty range returns
// early, as a shift by all 32 bits is undefined.
Occlusion::Row Occlusion::columns(int first, int end) {
    if (first >= end) return 0;
    return ~Row{0} >> (kCells - (end - first)) << first;
}

int Occlusion::lineBelow(float place, float cell) {
    return static_cast<int>(std::clamp<float>(std::floor(place / cell), 0, kCells));
}

int Occlusion::lineAbove(float place, float cell) {
    return static_cast<int>(std::clamp<float>(std::ceil(place / cell), 0, kCells));
}

// With cells 10 wide, a rectangle from 5 to 38 hides columns 1 and 2 only; `visiblePart` would
// look at 0 to 3.
void Occlusion::hide(const Rect& rect) {
    const Row inside =
        columns(lineAbove(rect.x, cell_.width), lineBelow(rect.right(), cell_.width));
    const int end = lineBelow(rect.top(), cell_.height);
    for (int row = lineAbove(rect.y, cell_.height); row < end; ++row) rows_[row] |= inside;
}

Rect Occlusion::visiblePart(const Rect& rect) const {
    const Row touched =
        columns(lineBelow(rect.x, cell_.width), lineAbove(rect.right(), cell_.width));
    const int end = lineAbove(rect.top(), cell_.height);
    Row openColumns = 0;
    Row openRows = 0;
    for (int row = lineBelow(rect.y, cell_.height); row < end; ++row) {
        const Row open = touched & ~rows_[row];
        openColumns |= open;
        if (open != 0) openRows |= Row{1} << row;
    }
    if (openRows == 0) return {};

    const auto first = [](Row bits) { return static_cast<float>(std::countr_zero(bits)); };
    const auto span = [&](Row bits) {
        return static_cast<float>(std::bit_width(bits)) - first(bits);
    };
    // The box around all open cells, cut to the rectangle. Hidden cells in its middle stay part of
    // it.
    return overlap(rect, {first(openColumns) * cell_.width, first(openRows) * cell_.height,
                          span(openColumns) * cell_.width, span(openRows) * cell_.height});
}

bool Occlusion::hidesEverything() const {
    return std::ranges::all_of(rows_, [](Row row) { return row == ~Row{0}; });
}

}  // namespace engine
