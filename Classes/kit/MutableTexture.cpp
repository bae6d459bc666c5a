/*
 * Keeps one picture twice: as bytes in the game's format, which reads and writes go to, and as
 * decoded pixels for the renderer. A write changes only the bytes and widens `dirty_`, a single
 * box around all changes. `apply` decodes that box, passes it on and empties it. Until
 * `initWithData` has succeeded with a supported format, `bytesPerPixel_` is 0 and pixel reads and
 * writes do nothing.
 */
#include "Classes/kit/MutableTexture.h"

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace sunquill {
namespace {

using engine::Pixel;
using engine::PixelBox;

int bytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return 4;
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1: return 2;
        case PixelFormat::A8: return 1;
        default: return 0;
    }
}

// Where a 16-bit format keeps the top bits of one channel.
struct Field {
    int shift;
    int bits;

    // The low bits are lost: with 5 bits at shift 11, 255 becomes 31 and then 63488.
    constexpr int pack(std::uint8_t channel) const { return channel >> (8 - bits) << shift; }
    constexpr std::uint8_t unpack(int word) const {
        // The cast to 8 bits cuts off the channels above this one. Four bits are then repeated to
        // fill the byte, so 15 gives 240 and finally 255. Wider fields keep zeros below, so a full
        // 5-bit channel reads back as 248.
        const auto channel = static_cast<std::uint8_t>(word >> shift << (8 - bits));
        return bits == 4 ? channel | channel >> 4 : channel;
    }
};

struct WordLayout {
    Field red, green, blue;
};

constexpr Field kAlphaNibble{0, 4};

constexpr WordLayout layoutOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGB565: return {{11, 5}, {5, 6}, {0, 5}};
        case PixelFormat::RGBA4444: return {{12, 4}, {8, 4}, {4, 4}};
        // Only RGB5A1 gets here, as the callers handle the other formats before. Bit 0 stays free
        // for its alpha.
        default: return {{11, 5}, {6, 5}, {1, 5}};
    }
}

std::uint16_t packWord(PixelFormat format, Pixel pixel) {
    const auto [red, green, blue] = layoutOf(format);
    int word = red.pack(pixel.red) | green.pack(pixel.green) | blue.pack(pixel.blue);
    if (format == PixelFormat::RGBA4444) word |= kAlphaNibble.pack(pixel.alpha);
    // One bit of alpha: anything but 0 sets it, so an alpha of 1 reads back as 255.
    if (format == PixelFormat::RGB5A1 && pixel.alpha != 0) word |= 1;
    return static_cast<std::uint16_t>(word);
}

Pixel unpackWord(PixelFormat format, std::uint16_t word) {
    const auto [red, green, blue] = layoutOf(format);
    // Alpha starts opaque, which is what RGB565 keeps, having no alpha of its own.
    Pixel pixel{red.unpack(word), green.unpack(word), blue.unpack(word), 255};
    if (format == PixelFormat::RGBA4444) pixel.alpha = kAlphaNibble.unpack(word);
    if (format == PixelFormat::RGB5A1 && (word & 1) == 0) pixel.alpha = 0;
    return pixel;
}

void writePixels(PixelFormat format, std::span<const Pixel> pixels, std::uint8_t* bytes) {
    if (format == PixelFormat::RGBA8888) {
        std::memcpy(bytes, pixels.data(), pixels.size_bytes());
    } else if (format == PixelFormat::A8) {
        // The colour is dropped here, and `readPixels` gives white in its place.
        for (const Pixel pixel : pixels) *bytes++ = pixel.alpha;
    } else {
        for (const Pixel pixel : pixels) {
            const std::uint16_t word = packWord(format, pixel);
            // Copied bytewise because the buffer need not be aligned for 16-bit access. The word
            // lies in the machine's own byte order, and `readPixels` relies on the same.
            std::memcpy(bytes, &word, sizeof word);
            bytes += sizeof word;
        }
    }
}

void readPixels(PixelFormat format, const std::uint8_t* bytes, std::span<Pixel> pixels) {
    if (format == PixelFormat::RGBA8888) {
        std::memcpy(static_cast<void*>(pixels.data()), bytes, pixels.size_bytes());
    } else if (format == PixelFormat::A8) {
        for (Pixel& pixel : pixels) pixel = {255, 255, 255, *bytes++};
    } else {
        for (Pixel& pixel : pixels) {
            std::uint16_t word = 0;
            std::memcpy(&word, bytes, sizeof word);
            pixel = unpackWord(format, word);
            bytes += sizeof word;
        }
    }
}

}  // namespace

bool MutableTexture::initWithData(Buffer pixels, PixelFormat format, int pixelsWide, int pixelsHigh,
                                  engine::Size contentSize) {
    engine::Image blank(pixelsWide, pixelsHigh);
    // The box comparison catches an image that did not come out at the size asked for. The buffer
    // may be larger than needed but not smaller: 4 by 4 pixels of RGB565 need 32 bytes. An
    // unsupported format needs 0 bytes here, so it is accepted, but its pixels stay out of reach.
    const bool fits = !blank.empty() && blank.box() == PixelBox{0, 0, pixelsWide, pixelsHigh} &&
                      contentSize.width <= pixelsWide && contentSize.height <= pixelsHigh &&
                      pixels.size() >= blank.pixels().size() * bytesPerPixel(format);
    if (!fits) return false;

    // Has to come before the move below, which gives the image away.
    assign(blank);
    decoded_ = std::move(blank);
    buffer_ = std::move(pixels);
    format_ = format;
    bytesPerPixel_ = bytesPerPixel(format);
    contentSize_ = contentSize;
    // Everything counts as changed, so the first `apply` decodes the whole buffer, including what
    // lies outside the content.
    dirty_ = decoded_.box();
    if (bytesPerPixel_ != 0) apply();
    return true;
}

bool MutableTexture::reaches(engine::Point point) const {
    // The content is no larger than the texture, so a point that passes truncates to a pixel
    // inside the buffer.
    return bytesPerPixel_ != 0 && point.x >= 0 && point.y >= 0 && point.x < contentSize_.width &&
           point.y < contentSize_.height;
}

std::size_t MutableTexture::offsetOf(int x, int y) const {
    // Rows are as long as the texture, not the content. At width 4 and 2 bytes a pixel, x 1 and y
    // 2 give (8 + 1) * 2 = 18.
    return (static_cast<std::size_t>(y) * width() + x) * bytesPerPixel_;
}

Pixel MutableTexture::pixelAt(engine::Point point) const {
    Pixel pixel;
    if (!reaches(point)) return pixel;
    const std::size_t offset = offsetOf(static_cast<int>(point.x), static_cast<int>(point.y));
    readPixels(format_, &buffer_[offset], {&pixel, 1});
    return pixel;
}

bool MutableTexture::setPixelAt(engine::Point point, Pixel colour) {
    if (!reaches(point)) return false;
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    writePixels(format_, {&colour, 1}, &buffer_[offsetOf(x, y)]);
    // Right and bottom are exclusive, so one pixel makes a box of 1 by 1.
    dirty_ = dirty_.united({x, y, x + 1, y + 1});
    return true;
}

void MutableTexture::setPixels(const engine::Image& source, const PixelBox& area) {
    if (bytesPerPixel_ == 0) return;
    // Rounded up to agree with `setPixelAt`: a content width of 10.5 lets x 10.2 through, which is
    // column 10.
    const PixelBox content{0, 0, static_cast<int>(std::ceil(contentSize_.width)),
                           static_cast<int>(std::ceil(contentSize_.height))};
    const PixelBox inside = area.intersection(content).intersection(source.box());
    for (int y = inside.top; y < inside.bottom; ++y) {
        writePixels(format_, source.row(y).subspan(inside.left, inside.width()),
                    &buffer_[offsetOf(inside.left, y)]);
    }
    dirty_ = dirty_.united(inside);
}

void MutableTexture::apply() {
    // Taken and emptied in one step, before the early returns, so `isDirty` is false after every
    // call.
    const PixelBox changed = std::exchange(dirty_, {});
    if (buffer_.empty()) return;
    ENGINE_ASSERT(bytesPerPixel_ != 0, "NSInternalInconsistencyException");
    if (bytesPerPixel_ == 0) return;
    for (int y = changed.top; y < changed.bottom; ++y) {
        readPixels(format_, &buffer_[offsetOf(changed.left, y)],
                   decoded_.row(y).subspan(changed.left, changed.width()));
    }
    update(decoded_, changed);
}

void MutableTexture::setTexData(Buffer pixels) {
    // An equal size keeps every offset within the buffer, as size and format stay those of
    // `initWithData`.
    if (pixels.size() != buffer_.size()) {
        engine::logError("A texture's pixels can only be replaced by as many");
        return;
    }
    buffer_ = std::move(pixels);
    // The new pixels show only after the next `apply`, which decodes all of them.
    dirty_ = decoded_.box();
}

}  // namespace sunquill
