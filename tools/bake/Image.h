#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace bake {

// A colour with straight alpha, as a PNG holds it.
struct Rgba {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Rgba&) const = default;
};

// A rectangle of whole pixels, given by its top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels in memory, the top row first.
class Image {
public:
    // Wholly transparent.
    Image(int width, int height);
    static Image readPng(const std::filesystem::path& file);

    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    Rgba pixel(int x, int y) const;
    // The box round all that is not clear.
    PixelRect ink() const;

    // A fresh drawing context on these pixels.
    Canvas canvas();
    // Lays `image` over this one, its top-left corner at (x, y).
    void draw(const Image& image, int x, int y, double scale = 1);

    // Always 8-bit RGBA, packed for speed of loading rather than for size. A density over 1 is
    // noted in the file.
    void writePng(const std::filesystem::path& file, int density = 1) const;
    // The pixels as a `data:` address, for an SVG `<image>`.
    std::string dataAddress() const;

private:
    std::string encodePng(int density) const;
    explicit Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {}

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace bake
