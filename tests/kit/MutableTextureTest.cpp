/*
 * Checks how a texture held in memory packs a colour into the bytes of each format, which points
 * it accepts, and how a pending change is flagged until apply(). blank() supplies a small zeroed
 * texture in the format asked for; the tests write through setPixelAt(), then look at the raw
 * bytes, the pixel read back and the dirty flag.
 */
#include "Classes/kit/MutableTexture.h"

#include "tests/engine/EngineTest.h"

namespace sunquill {
namespace {

using namespace engine;
using enum PixelFormat;

class MutableTextureTest : public EngineTest {
protected:
    // Four pixels a row, of which three can be reached.
    static MutableTexture* blank(PixelFormat format, std::size_t bytesPerPixel) {
        MutableTexture* const texture = MutableTexture::create();
        EXPECT_TRUE(texture->initWithData(MutableTexture::Buffer(4 * 2 * bytesPerPixel), format, 4,
                                          2, {3, 2}));
        return texture;
    }
};

TEST_F(MutableTextureTest, EachFormatStoresAndReadsBackAPixel) {
    const struct {
        PixelFormat format;
        MutableTexture::Buffer stored;
        Pixel read;
    } cases[] = {
        {RGBA8888, {0x12, 0x34, 0x56, 0x78}, {0x12, 0x34, 0x56, 0x78}},
        {RGB565, {0xaa, 0x11}, {0x10, 0x34, 0x50, 0xff}},
        {A8, {0x78}, {0xff, 0xff, 0xff, 0x78}},
        {RGBA4444, {0x57, 0x13}, {0x11, 0x33, 0x55, 0x77}},
        {RGB5A1, {0x95, 0x11}, {0x10, 0x30, 0x50, 0xff}},
    };
    // Narrow formats lose low bits. In RGB565 the colour 0x12 0x34 0x56 becomes 2, 13 and 10,
    // packed as 0x11aa and stored low byte first; reading gives 0x10 0x34 0x50.
    for (const auto& [format, stored, read] : cases) {
        const std::size_t size = stored.size();
        MutableTexture* const texture = blank(format, size);
        EXPECT_TRUE(texture->setPixelAt({2.9f, 1.9f}, {0x12, 0x34, 0x56, 0x78}));
        // The point is cut down to (2, 1). A stored row is four pixels long, so this is pixel 1 *
        // 4 + 2 = 6.
        EXPECT_THAT(std::span(texture->getTexData()).subspan(6 * size, size),
                    testing::ElementsAreArray(stored));
        EXPECT_EQ(texture->pixelAt({2, 1}), read);
        EXPECT_TRUE(texture->isDirty());
        texture->apply();
        EXPECT_FALSE(texture->isDirty());
    }
}

TEST_F(MutableTextureTest, NothingOutsideTheContentIsReadOrWritten) {
    MutableTexture* const texture = blank(RGB565, 2);
    // x = 3 exists in the stored row but lies beyond the content, and -0.5 must not be cut to
    // pixel 0.
    for (const Point point : {Point{-0.5f, 0}, {0, -0.5f}, {3, 0}, {0, 2}, {1e9f, 1e9f}}) {
        EXPECT_FALSE(texture->setPixelAt(point, {255, 255, 255, 255}));
        EXPECT_EQ(texture->pixelAt(point), Pixel{});
    }
    EXPECT_FALSE(texture->isDirty());
    EXPECT_FALSE(MutableTexture::create()->initWithData({1, 2, 3}, RGBA8888, 1, 1, {1, 1}));

    texture->setTexData({1, 2});
    EXPECT_EQ(texture->getTexData().size(), 16u);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(MutableTextureTest, AnUnsupportedFormatTakesNoPixelAndReportsItsUpload) {
    MutableTexture* const texture = blank(RGB888, 3);
    EXPECT_FALSE(texture->setPixelAt({0, 0}, {1, 2, 3, 4}));
    texture->apply();
    EXPECT_FALSE(texture->isDirty());
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("NSInternalInconsistencyException")));
}

}  // namespace
}  // namespace sunquill
