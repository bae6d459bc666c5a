/*
 * Packs many pictures onto one page by trimming each to its ink, sorting them by height and
 * dropping them one after another into the highest free spot. The width is settled first, from the
 * total area; the height follows from the packing. Placements stay in the order of the pictures,
 * and the sorted list only points at them.
 */
#include "tools/bake/AtlasPage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace bake {
namespace {

using Placement = AtlasPage::Placement;

constexpr int kRim = 2;  // of clear pixels, so that edges stay soft on the halved page too
constexpr int kGap = 2;

// Empty ink stays empty, since a width of 0 is what later keeps a clear picture out of the
// packing. The rim may reach outside the picture: ink that starts at column 0 gives x = -2.
PixelRect withRim(const PixelRect& ink) {
    if (ink.width == 0) return ink;
    return {ink.x - kRim, ink.y - kRim, ink.width + 2 * kRim, ink.height + 2 * kRim};
}

int even(int pixels) { return pixels + pixels % 2; }

int widthOfSquarePage(const std::vector<Placement*>& placements) {
    // One picture with 10 x 10 pixels of ink has 14 x 14 with its rim and 16 x 16 with the gap, so
    // the area is 256 and the page 16 wide. `widest` makes sure that each picture fits in at least
    // one position.
    int area = 0;
    int widest = kGap;
    for (const Placement* placement : placements) {
        area += (placement->ink.width + kGap) * (placement->ink.height + kGap);
        widest = std::max(widest, placement->ink.width + kGap);
    }
    return even(std::max(widest, static_cast<int>(std::sqrt(area))));
}

// Puts each picture as high as it can go, and gives the height of the page.
int arrange(const std::vector<Placement*>& placements, int width) {
    std::vector<int> filled(width);  // for each column, the first free row
    for (Placement* placement : placements) {
        const int span = placement->ink.width + kGap;
        placement->y = std::numeric_limits<int>::max();
        for (int x = 0; x + span <= width; ++x) {
            const int y = *std::max_element(filled.begin() + x, filled.begin() + x + span);
            // Only a strictly higher spot wins, so among equal ones the leftmost is kept.
            if (y >= placement->y) continue;
            placement->x = x;
            placement->y = y;
        }
        std::fill_n(filled.begin() + placement->x, span,
                    placement->y + placement->ink.height + kGap);
    }
    return even(std::max(kGap, std::ranges::max(filled)));
}

}  // namespace

AtlasPage packPage(const std::vector<Image>& pictures) {
    std::vector<Placement> placements;
    placements.reserve(pictures.size());
    for (const Image& picture : pictures) placements.push_back({withRim(picture.ink())});
    // These pointers lead into `placements`, which must not grow from here on.
    std::vector<Placement*> tallestFirst;
    for (Placement& placement : placements) {
        if (placement.ink.width > 0) tallestFirst.push_back(&placement);
    }
    std::ranges::stable_sort(tallestFirst, std::greater{},
                             [](const Placement* placement) { return placement->ink.height; });

    const int width = widthOfSquarePage(tallestFirst);
    Image page(width, arrange(tallestFirst, width));
    // The whole picture is drawn, shifted so that its ink lands on its place: with ink.x = -2 and
    // x = 0 it starts at column 2. Its margins are fully clear and leave the neighbours as they
    // are.
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const auto& [ink, x, y] = placements[index];
        page.draw(pictures[index], x - ink.x, y - ink.y);
    }
    return {std::move(page), std::move(placements)};
}

}  // namespace bake
