#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/PageAllocator.h"

namespace engine {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

// Between plain colour and colour that is multiplied by its alpha, in which all drawing is done.
Pixel premultiplied(Pixel pixel);
Pixel unpremultiplied(Pixel pixel);

// Whole pixels of an image: columns from `left` up to `right`, rows from `top` up to `bottom`.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return width() <= 0 || height() <= 0; }

    PixelBox intersection(const PixelBox& other) const;
    // The smallest box around both; an empty one adds nothing.
    PixelBox united(const PixelBox& other) const;

    friend constexpr bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Pixels in memory, row after row. Row 0 is the top of the picture.
class Image {
public:
    // The longest side that a picture may have.
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    PixelBox box() const { return {0, 0, width_, height_}; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The place must lie inside the image.
    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }

    std::span<Pixel> row(int y) { return pixels().subspan(index(0, y), width_); }
    std::span<const Pixel> row(int y) const { return pixels().subspan(index(0, y), width_); }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    // The area must begin inside the image. Where it runs over, the last column or row repeats.
    Image cropped(const PixelBox& area) const;
    void flipRows();
    void premultiply();
    void unpremultiply();

    friend bool operator==(const Image&, const Image&) = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel, PageAllocator<Pixel>> pixels_;
};

}  // namespace engine
