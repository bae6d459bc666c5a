#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace sunquill {

// `MutableTexture` can work with all but RGB888, I8 and AI88.
enum class PixelFormat { RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1 };

// A texture whose pixels the game reads and changes. Changes show after `apply`, and outlive the
// GL context. Row 0 of the buffer is y 0.
class MutableTexture : public engine::Texture {
public:
    using Buffer = std::vector<std::uint8_t>;

    static MutableTexture* create() { return engine::make<MutableTexture>(); }
    MutableTexture() : Texture(engine::Image()) {}

    // Takes the buffer over. Only `contentSize` of it can be reached. False, and nothing is kept,
    // when the sizes do not fit one another.
    bool initWithData(Buffer pixels, PixelFormat format, int pixelsWide, int pixelsHigh,
                      engine::Size contentSize);

    // Transparent black outside the content.
    engine::Pixel pixelAt(engine::Point point) const;
    // False, and nothing changes, outside the content.
    bool setPixelAt(engine::Point point, engine::Pixel colour);
    // The same for a whole area, from the pixels at the same places of the image.
    void setPixels(const engine::Image& source, const engine::PixelBox& area);

    // Hands what has changed to the renderer.
    void apply();
    bool isDirty() const { return !dirty_.empty(); }

    const Buffer& getTexData() const { return buffer_; }
    // A buffer of another size than the present one is refused with a log line.
    void setTexData(Buffer pixels);

private:
    bool reaches(engine::Point point) const;
    std::size_t offsetOf(int x, int y) const;

    Buffer buffer_;
    PixelFormat format_ = PixelFormat::RGBA8888;
    int bytesPerPixel_ = 0;  // 0 for a format that is not supported
    engine::Size contentSize_;
    engine::PixelBox dirty_;
    engine::Image decoded_;  // the buffer as of the last `apply`, in the renderer's one format
};

}  // namespace sunquill
