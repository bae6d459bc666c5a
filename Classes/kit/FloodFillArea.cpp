// A tap fills the area under it, up to the outline.

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

#include "Classes/kit/FloodFill.h"

namespace sunquill {
namespace {

constexpr int kStride = 5;  // between the seeds of a fill, and the side of its blocks
constexpr float kTapDelay = 0.6f;
constexpr int kOutlineRed = 50;  // a fill gives back every pixel that had less

struct Spot {
    int x, y;
};

std::array<Spot, 4> around(Spot spot, int step) {
    const auto [x, y] = spot;
    return {{{x, y + step}, {x + step, y}, {x, y - step}, {x - step, y}}};
}

// Alpha does not count.
bool sameColour(Pixel first, Pixel second) {
    constexpr auto kMask = std::bit_cast<std::uint32_t>(Pixel{255, 255, 255, 0});
    return ((std::bit_cast<std::uint32_t>(first) ^ std::bit_cast<std::uint32_t>(second)) & kMask) ==
           0;
}

}  // namespace

void FloodFill::Touch_Action() {
    playEffect("color fill tap.mp3");
    const Pixel touched = pixelAt(touchPoint);
    if (touched == Pixel{} || sameColour(touched, fillColour)) return;
    if (!floodFill41(static_cast<int>(touchPoint.x), static_cast<int>(touchPoint.y))) return;
    seepIntoCorners();
    restoreOutline();
    upload(workPixels.box());
    TouchOff();
    scheduleOnce(&FloodFill::TouchOn, kTapDelay);
}

bool FloodFill::CheckBorder(int x, int y) const {
    const PixelBox box = paintableBox();
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

bool FloodFill::CheckColor(int x, int y) const {
    return sameColour(workPixels.at(x, y), targetColour) && targetColour.red != 0 &&
           targetColour.green != 0 && targetColour.blue != 0;
}

// Walks a lattice of seeds. Painting a seed's blocks paints the seed, so none is visited twice.
bool FloodFill::floodFill41(int x, int y) {
    std::vector<Spot> seeds;
    const auto sow = [&](Spot seed) {
        if (!CheckBorder(seed.x, seed.y) || !CheckColor(seed.x, seed.y)) return;
        constexpr int kReach = kStride - 1;
        fillBlock({seed.x, seed.y - kReach, seed.x + kStride, seed.y + kStride});  // upper, lower
        fillBlock({seed.x - kReach, seed.y - kReach, seed.x, seed.y + 1});         // lower left
        seeds.push_back(seed);
    };
    sow({x, y});
    const bool filledAny = !seeds.empty();
    while (!seeds.empty()) {
        const Spot seed = seeds.back();
        seeds.pop_back();
        std::ranges::for_each(around(seed, kStride), sow);
    }
    return filledAny;
}

// Blocks miss specks along slanted lines and the tips of corners, so the fresh paint runs on,
// pixel by pixel. The texture still shows what was there before it.
void FloodFill::seepIntoCorners() {
    const auto isFresh = [this](Spot spot) {
        return workPixels.at(spot.x, spot.y) == fillColour &&
               pixelAt({static_cast<float>(spot.x), static_cast<float>(spot.y)}) != fillColour;
    };
    std::vector<Spot> front;
    const PixelBox box = paintableBox();
    const Pixel target = targetColour;
    for (int y = box.top; y < box.bottom; ++y) {
        const auto row = workPixels.row(y);
        for (int x = box.left; x < box.right; ++x) {
            if (!sameColour(row[x], target)) continue;
            if (std::ranges::any_of(around({x, y}, 1), isFresh)) front.push_back({x, y});
        }
    }
    while (!front.empty()) {
        const Spot spot = front.back();
        front.pop_back();
        if (!CheckBorder(spot.x, spot.y) || !CheckColor(spot.x, spot.y)) continue;
        workPixels.at(spot.x, spot.y) = fillColour;
        std::ranges::copy(around(spot, 1), std::back_inserter(front));
    }
}

void FloodFill::fillBlock(const PixelBox& block) {
    const Pixel target = targetColour;
    const Pixel paint = fillColour;
    for (int y = block.top; y < block.bottom; ++y) {
        for (Pixel& pixel : workPixels.row(y).subspan(block.left, block.width())) {
            if (sameColour(pixel, target)) pixel = paint;
        }
    }
}

void FloodFill::restoreOutline() {
    Pixel* work = workPixels.pixels().data();
    for (const Pixel& pristine : pristinePixels.pixels()) {
        if (pristine.red < kOutlineRed) *work = pristine;
        ++work;
    }
}

}  // namespace sunquill
