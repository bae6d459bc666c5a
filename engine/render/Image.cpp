/*
 * Converts pixels between plain and premultiplied colour, and does the box arithmetic and
 * whole-image operations built on it. The conversions work in integers and lose precision at low
 * alpha.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {

// Rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
Pixel premultiplied(Pixel pixel) {
    if (pixel.alpha == 255) return pixel;
    if (pixel.alpha == 0) return {};
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255);
    };
    return {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
}

// The way back is not exact: 100 at alpha 128 gives (25500 + 64) / 128 = 199, not 200. A channel
// above its alpha would pass 255 and is capped. At alpha 0 the colour is lost.
Pixel unpremultiplied(Pixel pixel) {
    if (pixel.alpha == 255) return pixel;
    if (pixel.alpha == 0) return {};
    const auto scaled = [&](int channel) {
        const int plain = (channel * 255 + pixel.alpha / 2) / pixel.alpha;
        return static_cast<std::uint8_t>(std::min(plain, 255));
    };
    return {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
}

PixelBox PixelBox::intersection(const PixelBox& other) const {
    const PixelBox common{std::max(left, other.left), std::max(top, other.top),
                          std::min(right, other.right), std::min(bottom, other.bottom)};
    return common.empty() ? PixelBox{} : common;
}

// Without these checks, an empty box at 0, 0 would stretch the result to that corner.
PixelBox PixelBox::united(const PixelBox& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Sides outside 0 .. `kMaxSide` are clamped, so the image may be smaller than asked for. `pixels_`
// is declared last, because its size, height times width, is worked out from the other two.
Image::Image(int width, int height, Pixel fill)
    : width_(std::clamp(width, 0, kMaxSide)),
      height_(std::clamp(height, 0, kMaxSide)),
      pixels_(index(0, height_), fill) {}

Image Image::cropped(const PixelBox& area) const {
    Image part(area.width(), area.height());
    const int columns = std::min(part.width_, width_ - area.left);
    for (int y = 0; y < part.height_; ++y) {
        // From column 84 of an image 100 wide, an area 17 wide copies 16 columns and fills the
        // last with the 16th. `area.left` must be below the width, or `from.back()` has no pixel.
        const auto from = row(std::min(area.top + y, height_ - 1)).subspan(area.left, columns);
        const auto to = part.row(y);
        std::fill(std::ranges::copy(from, to.begin()).out, to.end(), from.back());
    }
    return part;
}

void Image::flipRows() {
    for (int y = 0; y < height_ / 2; ++y) std::ranges::swap_ranges(row(y), row(height_ - 1 - y));
}

void Image::premultiply() {
    for (Pixel& pixel : pixels_) {
        if (pixel.alpha != 255) pixel = premultiplied(pixel);
    }
}

void Image::unpremultiply() {
    for (Pixel& pixel : pixels_) {
        if (pixel.alpha != 255) pixel = unpremultiplied(pixel);
    }
}

}  // namespace engine
