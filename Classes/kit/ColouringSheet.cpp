#include "Classes/kit/ColouringSheet.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/render/Png.h"
#include "engine/storage/Files.h"

namespace sunquill {
namespace {

using engine::Image;
using engine::Pixel;

// The lines are blurred, and ink starts where the blur is this dark and is solid at that, of 255.
constexpr std::array kBlur{1, 2, 1};
constexpr int kInkStarts = 0;
constexpr int kInkSolid = 64;

Pixel blend(Pixel below, Pixel above) {
    if (above.alpha == 255) return above;
    below = premultiplied(below);
    above = premultiplied(above);
    const auto mix = [&](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>(above.*channel +
                                         (below.*channel * (255 - above.alpha) + 127) / 255);
    };
    return engine::unpremultiplied(
        {mix(&Pixel::red), mix(&Pixel::green), mix(&Pixel::blue), mix(&Pixel::alpha)});
}

// Only black and its blends with white count, so that a coloured area takes no ink.
int darkness(Pixel pixel) {
    const auto [darkest, lightest] = std::minmax({pixel.red, pixel.green, pixel.blue});
    constexpr int kGreySpread = 16;
    return lightest - darkest > kGreySpread ? 0 : (255 - lightest) * pixel.alpha / 255;
}

// Blurs along one axis, on which neighbours are `step` apart. A line that touches the sheet's side
// leaves a trace on the opposite one, within the border that is never painted.
std::vector<int> blurred(const std::vector<int>& values, std::size_t step) {
    constexpr int kTotal = std::accumulate(kBlur.begin(), kBlur.end(), 0);
    const std::size_t reach = kBlur.size() / 2 * step;
    std::vector<int> result(values.size());
    for (std::size_t i = reach; i + reach < values.size(); ++i) {
        int sum = 0;
        for (std::size_t tap = 0; tap < kBlur.size(); ++tap) {
            sum += kBlur[tap] * values[i - reach + tap * step];
        }
        result[i] = sum / kTotal;
    }
    return result;
}

}  // namespace

Image loadPicture(std::string_view name) {
    const auto bytes = engine::files().readAsset(name);
    if (!bytes) return {};
    auto image = engine::decodePng(*bytes);
    if (!image) engine::reportBadAsset(name, "not a readable PNG picture");
    return std::move(image).value_or(Image());
}

void drawCentred(Image& paper, const Image& picture) {
    const int left = (paper.width() - picture.width()) / 2;
    const int top = (paper.height() - picture.height()) / 2;
    const engine::PixelBox area =
        paper.box().intersection({left, top, left + picture.width(), top + picture.height()});
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            paper.at(x, y) = blend(paper.at(x, y), picture.at(x - left, y - top));
        }
    }
}

Image inkOver(const Image& sheet) {
    std::vector<int> dark(sheet.pixels().size());
    std::ranges::transform(sheet.pixels(), dark.begin(), darkness);
    dark = blurred(blurred(dark, 1), sheet.width());

    Image ink(sheet.width(), sheet.height());
    std::ranges::transform(dark, ink.pixels().begin(), [](int level) {
        const int alpha = std::clamp((level - kInkStarts) * 255 / (kInkSolid - kInkStarts), 0, 255);
        return Pixel{.alpha = static_cast<std::uint8_t>(alpha)};
    });
    return ink;
}

}  // namespace sunquill
