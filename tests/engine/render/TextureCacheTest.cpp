/*
 * Checks how the cache turns picture files into shared textures, and what follows when a file is
 * bad, a texture falls out of use or the cache is emptied. The tests write files into the
 * fixture's folder, ask for them by name, directly or through sprites, and judge by the errors
 * gathered and the pixels of a frame. Damage is either a plain flip, which a checksum can betray,
 * or a forged one, whose checksum agrees again.
 */
#include "engine/render/TextureCache.h"

#include <zlib.h>

#include "engine/storage/Files.h"
#include "tests/engine/render/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TextureCacheTest = DrawingTest;

// Where the first two chunks of an encoded picture begin: its header, then its pixels.
constexpr std::size_t kHeader = 8;
constexpr std::size_t kPixels = 33;

std::string flipped(std::string file, std::size_t place) {
    file[place] ^= 0x55;
    return file;
}

// Damages a byte of a short chunk's data, and mends the checksum so that it does not tell.
std::string forged(const std::string& sound, std::size_t chunk, std::size_t offset) {
    // A chunk is a four-byte length, a four-byte type, the data and a four-byte checksum, so its
    // data starts 8 bytes in. In the header, offset 1 is the second byte of the width: a 0 there
    // becomes 0x55, which adds 5,570,560.
    std::string file = flipped(sound, chunk + 8 + offset);
    const auto* bytes = reinterpret_cast<const Bytef*>(&file[chunk]);
    // Only the low two bytes of the length are read, so the data must be shorter than 65,536
    // bytes.
    const unsigned length = bytes[2] << 8 | bytes[3];
    const auto checksum = crc32(0, bytes + 4, length + 4);
    for (int i = 0; i < 4; ++i) {
        file[chunk + 8 + length + i] = static_cast<char>(checksum >> (24 - 8 * i));
    }
    return file;
}

TEST_F(TextureCacheTest, ABadPictureIsReportedOnceAndGivesAnEmptySprite) {
    const std::string sound = encodePng(quarters()).value();
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"missing.png", std::nullopt},
        {"empty.png", ""},
        {"text.png", "This is not a picture at all, whatever its name says."},
        {"cut.png", sound.substr(0, sound.size() / 2)},
        {"flipped.png", flipped(sound, kPixels + 20)},
        {"long chunk.png", flipped(sound, kPixels)},
        {"huge.png", forged(sound, kHeader, 1)},
    };
    for (const auto& [name, bytes] : cases) {
        errors.clear();
        ASSERT_TRUE(!bytes || writeFile(folder / name, *bytes));
        EXPECT_EQ(textures().get(name), nullptr) << name;
        EXPECT_EQ(Sprite::create(name)->size(), Size{}) << name;
        EXPECT_FALSE(loadPng(folder / name)) << name;
        // Two requests to the cache and one direct load must leave a single error between them.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(name)));
    }
}

TEST_F(TextureCacheTest, DamageThatOnlyDecodingFindsIsReportedAndDrawsNothing) {
    // The first data byte opens the zlib stream. Its low four bits must be 8, and 8 ^ 5 is 13, so
    // inflating fails although the checksum agrees.
    ASSERT_TRUE(writeFile(folder / "deep.png", forged(encodePng(quarters()).value(), kPixels, 0)));
    scene->addChild(Sprite::create("deep.png"))->setPosition({100, 100});
    show(quarters(), {200, 100});
    shoot();
    shoot();
    EXPECT_THAT((std::array{at(90, 110), at(190, 110)}), ElementsAre(kNight, kRed));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("deep.png")));
}

// Each file is rewritten in blue once it has been drawn, which shows whether it is read again.
TEST_F(TextureCacheTest, APictureLongOutOfSightIsUnloadedAndComesBack) {
    const auto write = [&](const std::string& name, Pixel colour) {
        ASSERT_TRUE(savePng(Image(1000, 800, colour), folder / name));
    };
    Sprite* const still = scene->addChild(Sprite::create());
    Sprite* const slide = scene->addChild(Sprite::create());
    const auto colourOf = [&](Sprite* sprite, const std::string& name, int x) {
        sprite->setPicture(name);
        shoot();
        return at(x, 100);
    };
    slide->setPosition({1000, 0});
    for (const std::string name : {"still", "1", "2", "3", "4", "5"}) {
        write(name, kRed);
        colourOf(name == "still" ? still : slide, name, 0);
        write(name, kBlue);
    }
    EXPECT_EQ(colourOf(slide, "4", 900), kRed);
    // Picture 1 has been out of sight since 2 replaced it, so it is read afresh, while 4 gave way
    // only to 5 and was still in memory.
    EXPECT_EQ(colourOf(slide, "1", 900), kBlue);
    EXPECT_EQ(colourOf(still, "still", 100), kRed);
}

TEST_F(TextureCacheTest, SharesTexturesAndForgetsThemWithoutHarmingTheirUsers) {
    Sprite* sprite = show(quarters(), {100, 100});
    textures().get(store(quarters()));
    frames(1);
    textures().removeUnused();
    EXPECT_EQ(textures().count(), 1u);
    EXPECT_EQ(textures().get(sprite->picture()), sprite->texture());

    textures().purge();
    // The sprite holds on to its texture, so after the purge the name leads to a new one while the
    // sprite goes on drawing the old.
    EXPECT_NE(textures().get(sprite->picture()), sprite->texture());
    shoot();
    EXPECT_EQ(at(90, 110), kRed);
}

}  // namespace
}  // namespace engine
