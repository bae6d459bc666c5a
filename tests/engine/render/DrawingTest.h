/*
 * Gives tests a fixture that draws into an offscreen context and reads the pixels back. Images are
 * written as PNG files by store, put on stage by show, and rendered into frame by shoot, after
 * which at reads that shot until the next one. The matcher and the stream operator let pixels be
 * compared loosely and printed readably.
 */
#pragma once

#include <ostream>

#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineTest.h"
#include "tools/playback/OffscreenContext.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Pixel pixel) {
    // The unary plus turns a channel into an int, so that it prints as a number and not as a
    // character.
    return out << '(' << +pixel.red << ' ' << +pixel.green << ' ' << +pixel.blue << ' '
               << +pixel.alpha << ')';
}

inline int difference(Pixel a, Pixel b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green),
                     std::abs(a.blue - b.blue), std::abs(a.alpha - b.alpha)});
}

MATCHER_P(IsAbout, expected, "is about " + testing::PrintToString(expected)) {
    return difference(arg, expected) <= 2;
}

// An engine that really draws, and pictures to draw.
class DrawingTest : public EngineTest {
protected:
    static constexpr Pixel kRed{255, 0, 0, 255};
    static constexpr Pixel kGreen{0, 255, 0, 255};
    static constexpr Pixel kBlue{0, 0, 255, 255};
    static constexpr Pixel kPaper{255, 255, 255, 255};
    static constexpr Pixel kNight{0, 0, 0, 255};

    DrawingTest() {
        renderer().setContextProvider([this] { return context.makeCurrent(); });
    }

    // right and bottom are exclusive, and the box must lie inside the image, since nothing is
    // clipped here.
    static void paint(Image& image, const PixelBox& box, Pixel color) {
        for (int y = box.top; y < box.bottom; ++y) {
            std::ranges::fill(image.row(y).subspan(box.left, box.width()), color);
        }
    }

    // 40 x 40: red top-left, green top-right, blue bottom-left, white bottom-right.
    static Image quarters() {
        Image image(40, 40, kPaper);
        paint(image, {0, 0, 20, 20}, kRed);
        paint(image, {20, 0, 40, 20}, kGreen);
        paint(image, {0, 20, 20, 40}, kBlue);
        return image;
    }

    std::string store(const Image& image) {
        // A new name for each picture keeps the texture cache from answering with an earlier one.
        std::string name = "picture" + std::to_string(++stored_) + ".png";
        EXPECT_TRUE(savePng(image, folder / name));
        return name;
    }

    Sprite* show(const Image& image, Point position = kWindowCentre, int z = 0) {
        Sprite* sprite = scene->addChild(Sprite::create(store(image)), z);
        sprite->setPosition(position);
        return sprite;
    }

    void shoot() { frame = renderer().capture(*scene).value(); }
    // Of the last shot, with y up.
    Pixel at(int x, int y) const { return frame.at(x, frame.height() - 1 - y); }

    playback::OffscreenContext context;
    Image frame;

private:
    int stored_ = 0;
};

}  // namespace engine
