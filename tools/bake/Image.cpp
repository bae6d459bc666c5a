/*
 * Wraps a Cairo surface as a picture that can be drawn on, measured for ink and turned into a PNG.
 * Drawing goes through Cairo, in its premultiplied format; reading pixels goes through rowOf() and
 * straighten(), which give plain colours. The encoder collects the PNG in memory, from where it is
 * written to a file or put into a data address.
 */
#include "tools/bake/Image.h"

#include <glib.h>
#include <spng.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"

namespace bake {
namespace {

constexpr int kCompressionLevel = 3;

// Cairo keeps a pixel as one word: alpha, then red, green and blue multiplied by it.
Rgba straighten(const unsigned char* row, int x) {
    // Copied as a whole word, so that the shifts below hold for either byte order.
    std::uint32_t word = 0;
    std::memcpy(&word, row + sizeof word * x, sizeof word);
    const std::uint32_t alpha = word >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const std::uint32_t value = (word >> shift) & 0xff;
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. An alpha of 0 has returned above, so nothing is divided by zero.
        return static_cast<std::uint8_t>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

const unsigned char* rowOf(cairo_surface_t* surface, int y) {
    // Drawing that Cairo still holds back has to reach the memory before it is read. Rows are a
    // stride apart, which may be more than the width in bytes.
    cairo_surface_flush(surface);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    return cairo_image_surface_get_data(surface) + y * stride;
}

int appendBytes(spng_ctx* /*codec*/, void* png, void* bytes, std::size_t count) {
    static_cast<std::string*>(png)->append(static_cast<const char*>(bytes), count);
    // Zero tells the encoder that the bytes were taken.
    return 0;
}

}  // namespace

Image::Image(int width, int height)
    : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    // Cairo reports a failure through the surface's status and not by a null pointer, so the
    // status has to be asked.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::length_error("cannot make a picture of " + std::to_string(width) + " x " +
                                std::to_string(height));
    }
}

Image Image::readPng(const std::filesystem::path& file) {
    const Image stored(cairo_image_surface_create_from_png(file.c_str()));
    if (cairo_surface_status(stored.surface_.get()) != CAIRO_STATUS_SUCCESS) {
        throw BakeError(file, "is not a readable PNG");
    }
    // Drawing onto a new surface brings it to the 32-bit layout that straighten() reads.
    Image image(stored.width(), stored.height());  // whatever format the file had
    image.draw(stored, 0, 0);
    return image;
}

Rgba Image::pixel(int x, int y) const { return straighten(rowOf(surface_.get(), y), x); }

PixelRect Image::ink() const {
    const int columns = width();
    // `right` and `bottom` lie one past the last ink: columns 3 to 5 give left 3, right 6 and
    // width 3. The starting values are crossed over, so a clear picture leaves right at 0 and
    // yields an empty rectangle.
    int left = columns, right = 0, top = height(), bottom = 0;
    for (int y = 0; y < height(); ++y) {
        const unsigned char* row = rowOf(surface_.get(), y);
        for (int x = 0; x < columns; ++x) {
            if (straighten(row, x).alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Canvas Image::canvas() { return {cairo_create(surface_.get()), cairo_destroy}; }

void Image::draw(const Image& image, int x, int y, double scale) {
    const Canvas context = canvas();
    // Moving before scaling keeps x and y in pixels of the target: at x = 10 and scale 0.5, column
    // 40 of the source lands on 30.
    cairo_translate(context.get(), x, y);
    cairo_scale(context.get(), scale, scale);
    cairo_set_source_surface(context.get(), image.surface_.get(), 0, 0);
    cairo_paint(context.get());
}

std::string Image::encodePng(int density) const {
    const int columns = width();
    const int rows = height();
    // PNG stores colours that are not multiplied by alpha, so the surface's rows cannot be handed
    // over as they are.
    std::vector<Rgba> pixels;
    pixels.reserve(static_cast<std::size_t>(columns) * rows);
    for (int y = 0; y < rows; ++y) {
        const unsigned char* row = rowOf(surface_.get(), y);
        for (int x = 0; x < columns; ++x) pixels.push_back(straighten(row, x));
    }

    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> codec(spng_ctx_new(SPNG_CTX_ENCODER),
                                                                    spng_ctx_free);
    spng_ihdr header{.width = static_cast<std::uint32_t>(columns),
                     .height = static_cast<std::uint32_t>(rows),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_ihdr(codec.get(), &header);
    std::string digit = std::to_string(density);
    // The length of 1 allows for a single digit, so a density has to stay below 10. A density of 1
    // is not noted at all.
    spng_text note{.keyword = "Density", .type = SPNG_TEXT, .length = 1, .text = digit.data()};
    if (density > 1) spng_set_text(codec.get(), &note, 1);

    std::string png;
    spng_set_png_stream(codec.get(), appendBytes, &png);
    spng_set_option(codec.get(), SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel);
    spng_set_option(codec.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
    // Finalizing also writes the closing chunk, so `png` is complete once this succeeds.
    const int error = spng_encode_image(codec.get(), pixels.data(), pixels.size() * sizeof(Rgba),
                                        SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (error != 0) throw std::runtime_error(std::string("no PNG: ") + spng_strerror(error));
    return png;
}

void Image::writePng(const std::filesystem::path& file, int density) const {
    // The encoding is finished before the file is touched, so a failure in it leaves the old file
    // in place.
    writeFile(file, encodePng(density));
}

std::string Image::dataAddress() const {
    const std::string png = encodePng(1);
    // GLib allocates the text and leaves it to the caller, who must release it with g_free().
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return std::string("data:image/png;base64,") + text.get();
}

}  // namespace bake
