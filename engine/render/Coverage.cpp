/*
 * Finds the parts of a picture worth drawing and which of them are opaque. of() shrinks the
 * picture to its visible bounds, sorts square cells into clear, mixed and solid, joins equal
 * neighbours in a row into strips and lets addStrip() stack matching strips into taller patches. A
 * small picture becomes a single patch.
 */
#include "engine/render/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

// How far the filter may look from the place that is drawn.
constexpr int kRim = 2;
constexpr int kCell = 32;
// Below this area, the extra patches cost more than they save.
constexpr int kSmallPicture = 160 * 160;

enum class Fill { clear, mixed, solid };

PixelBox withRim(const PixelBox& box, const Image& image) {
    return image.box().intersection(
        {box.left - kRim, box.top - kRim, box.right + kRim, box.bottom + kRim});
}

PixelBox boundsOf(const Image& image) {
    const auto shows = [](Pixel pixel) { return pixel.alpha != 0; };
    PixelBox bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = image.row(y);
        const auto first = std::ranges::find_if(row, shows);
        if (first == row.end()) continue;
        // base() of a reverse iterator points one past the pixel found, which is the open right
        // edge that a box needs.
        const auto last = std::ranges::find_if(row.rbegin(), row.rend(), shows).base();
        bounds = bounds.united({static_cast<int>(first - row.begin()), y,
                                static_cast<int>(last - row.begin()), y + 1});
    }
    return bounds.empty() ? bounds : withRim(bounds, image);
}

Fill fillOf(const Image& image, const PixelBox& cell) {
    // Judged with its rim, since the filter looks there too: an opaque cell next to a clear pixel
    // is mixed. Beyond the image's edge nothing is counted, so a picture that is opaque up to its
    // edge stays solid.
    const PixelBox area = withRim(cell, image);
    unsigned any = 0;
    unsigned all = 255;
    for (int y = area.top; y < area.bottom; ++y) {
        for (const Pixel& pixel : image.row(y).subspan(area.left, area.width())) {
            any |= pixel.alpha;
            // The OR is 0 only if every alpha is 0, and the AND is 255 only if every alpha is 255;
            // a single 254 makes the cell mixed.
            all &= pixel.alpha;
        }
        if (any != 0 && all != 255) return Fill::mixed;
    }
    return any == 0 ? Fill::clear : Fill::solid;
}

// Grows the patch right above the strip if it is of the same width and kind.
void addStrip(std::vector<Coverage::Patch>& patches, const PixelBox& strip, Fill fill) {
    if (fill == Fill::clear || strip.empty()) return;
    const bool solid = fill == Fill::solid;
    const auto above = std::ranges::find_if(patches, [&](const Coverage::Patch& patch) {
        return patch.box.bottom == strip.top && patch.box.left == strip.left &&
               patch.box.right == strip.right && patch.solid == solid;
    });
    if (above != patches.end()) {
        above->box.bottom = strip.bottom;
    } else {
        patches.push_back({strip, solid});
    }
}

}  // namespace

Coverage Coverage::of(const Image& image) {
    const PixelBox bounds = boundsOf(image);
    if (bounds.empty()) return {};
    if (bounds.width() * bounds.height() < kSmallPicture) {
        return {bounds, {{bounds, fillOf(image, bounds) == Fill::solid}}};
    }

    Coverage coverage{bounds, {}};
    for (int top = bounds.top; top < bounds.bottom; top += kCell) {
        PixelBox strip;
        Fill stripFill = Fill::clear;
        for (int left = bounds.left; left < bounds.right; left += kCell) {
            const PixelBox cell = bounds.intersection({left, top, left + kCell, top + kCell});
            const Fill fill = fillOf(image, cell);
            // Solid, solid, mixed, mixed over a width of 100 gives a solid strip from 0 to 64 and
            // a mixed one from 64 to 100.
            if (fill != stripFill) {
                addStrip(coverage.patches, strip, stripFill);
                strip = {};
                stripFill = fill;
            }
            strip = strip.united(cell);
        }
        // The last run of a row has no change of fill after it to close it.
        addStrip(coverage.patches, strip, stripFill);
    }
    return coverage;
}

}  // namespace engine
