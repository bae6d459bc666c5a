/*
 * Checks what the renderer draws, how much area it fills, and what survives the loss of the GL
 * context. Most tests build a scene, shoot it and probe pixels; filledArea instead runs the draw
 * list through a Batcher without drawing, and liveTextures asks GL which textures exist.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "tests/engine/render/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RendererTest : public DrawingTest {
protected:
    // 512 x 512, with a clear margin, a soft rim, a solid band and a clear hole.
    static Image ring() {
        Image image(512, 512);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // depth is positive between radius 90 and 230 round (240, 270). Times 60, it
                // reaches full alpha after 4.25 pixels, which makes the soft rim. The colour
                // follows x and y, so a shifted piece would show.
                const double depth = 70 - std::abs(std::hypot(x - 240, y - 270) - 160);
                const auto alpha = static_cast<std::uint8_t>(std::clamp(depth * 60, 0.0, 255.0));
                image.at(x, y) = {static_cast<std::uint8_t>(x / 2),
                                  static_cast<std::uint8_t>(y / 2), 200, alpha};
            }
        }
        return image;
    }

    // The pixels that the scene would fill without blending, and with it.
    std::pair<float, float> filledArea() {
        DrawList list;
        scene->visit(list, {});
        Batcher batcher;
        batcher.build(list);
        std::pair<float, float> area;
        for (const auto& batch : batcher.batches()) {
            // Three vertices make a triangle, whose area is half the cross product of two sides.
            // Overlapping triangles are each counted, so the sum is the work done and not the area
            // covered.
            for (int i = 0; i < batch.vertexCount; i += 3) {
                const auto* corner = &batcher.vertices()[batch.firstVertex + i];
                const Point a = corner[1].position - corner[0].position;
                const Point b = corner[2].position - corner[0].position;
                (batch.shading == Batcher::Shading::solid ? area.first : area.second) +=
                    std::abs(a.x * b.y - a.y * b.x) / 2;
            }
        }
        return area;
    }

    static int liveTextures() {
        int count = 0;
        // glIsTexture gives 1 for a live texture and needs a current context. Names from 100 up
        // are not looked at.
        for (GLuint name = 1; name < 100; ++name) count += glIsTexture(name);
        return count;
    }
};

TEST_F(RendererTest, ClearBlackLeavesNoDarkFringe) {
    show(Image(1024, 768, kPaper));
    // The pixels round the white dot are clear black. Enlarging and turning blends them with the
    // white, and unless colour is weighted by alpha this leaves grey on the white backdrop.
    Image dot(8, 8);
    paint(dot, {3, 3, 5, 5}, kPaper);
    Sprite* sprite = show(dot);
    sprite->setScale(30);
    sprite->setRotation(20);
    shoot();
    for (const Pixel pixel : frame.pixels()) ASSERT_THAT(pixel, IsAbout(kPaper));
}

// A texture made from pixels is always drawn whole and blended, so it shows what is right.
TEST_F(RendererTest, SavingFillChangesNoPixel) {
    const Image picture = ring();
    const std::string file = store(picture);
    const Point scales[] = {{1, 1}, {-1.37f, 0.83f}, {3.3f, -3.3f}, {17, 17}, {0.4f, 0.4f}};
    // A frame of this size puts the edges of the cut pieces between pixels, where seams or double
    // blending would show.
    renderer().setFrameSize(1001, 703);
    const auto drawn = [&](Texture* texture, Point scale) {
        scene->removeAllChildren();
        for (const int step : {0, 1, 2}) {
            Sprite* sprite = scene->addChild(Sprite::create(texture));
            sprite->setPosition(Point{400.3f, 300.5f} +
                                Point{90.2f, 41} * static_cast<float>(step));
            sprite->setScale(scale.x, scale.y);
            sprite->setAnchor({0.7f, 0.5f});
            // The copies overlap, and the last is half transparent, so an error in blending order
            // shows as well.
            sprite->setOpacity(step == 2 ? 128 : kOpaque);
        }
        shoot();
        return frame;
    };
    for (const Point scale : scales) {
        const Image whole = drawn(Texture::create(picture), scale);
        const Image cut = drawn(textures().get(file), scale);
        int worst = 0;
        for (std::size_t i = 0; i < whole.pixels().size(); ++i) {
            worst = std::max(worst, difference(whole.pixels()[i], cut.pixels()[i]));
        }
        EXPECT_LE(worst, 4) << "at scale " << scale.x;
    }
}

// The first five sprites are out of view, without size, without opacity, turned by no number, or
// clear throughout, and so add no area. The ring's full square would be 512 * 512 = 262,144, so a
// total below 190,000 shows that clear parts are left out.
TEST_F(RendererTest, FillsNothingThatCannotBeSeen) {
    show(ring(), {10000, 10000});
    show(ring())->setScale(0);
    show(ring())->setOpacity(0);
    show(ring())->setRotation(NAN);
    show(Image(300, 300));
    EXPECT_EQ(filledArea(), std::pair(0.0f, 0.0f));

    show(ring());
    const auto [solid, blended] = filledArea();
    EXPECT_GT(solid, 80'000);
    EXPECT_LT(solid + blended, 190'000);

    // An opaque picture over the whole window hides the ring below it, which then costs nothing.
    show(Image(1024, 768, kBlue));
    EXPECT_EQ(filledArea(), std::pair(1024.0f * 768, 0.0f));
}

TEST_F(RendererTest, ThinLinesSurviveShrinking) {
    Image stripes(400, 400, kNight);
    for (int x = 0; x < 400; x += 4) paint(stripes, {x, 0, x + 1, 400}, kPaper);
    show(stripes)->setScale(0.25f);
    shoot();
    // One column in four is white, so averaging gives 255 / 4, about 64. Sampling single columns
    // would give black or white.
    EXPECT_THAT(at(512, 384), IsAbout(Pixel{64, 64, 64, 255}));
}

TEST_F(RendererTest, ClipsNestAndStretchWithTheFrame) {
    struct Clipped : Node {
        void draw(DrawList& list, const Transform& /*world*/) override {
            list.pushClip({100, 100, 200, 200});
            list.fill(kWindowRect, {255, 0, 0});
            list.pushClip({200, 0, 800, 200});
            list.add(*Texture::create(Image(900, 900, kGreen)),
                     Transform::placement({0, 50}, 10, 1, 1));
            list.popClip();
            list.popClip();
            list.fill({600, 600, 100, 100}, kWhite, 128);
        }
    };
    scene->addChild(make<Clipped>());
    // Half the width and a quarter of the height: the outer clip becomes x 50 to 150 and y 25 to
    // 75. The inner one is cut by it to x 100 to 150 and y 25 to 50, and the probes sit on both
    // sides of these edges.
    renderer().setFrameSize(512, 192);
    shoot();
    EXPECT_THAT((std::array{at(49, 30), at(50, 30), at(99, 30), at(100, 30), at(149, 30),
                            at(150, 30), at(120, 24), at(120, 50), at(120, 75)}),
                ElementsAre(kNight, kRed, kRed, kGreen, kGreen, kNight, kNight, kRed, kNight));
    EXPECT_THAT(at(320, 160), IsAbout(Pixel{128, 128, 128, 255}));
}

TEST_F(RendererTest, AnUpdateChangesOnlyItsArea) {
    Texture* texture = Texture::create(Image(40, 40, kPaper));
    scene->addChild(Sprite::create(texture))->setPosition({100, 100});
    shoot();
    // Areas count from the top-left and are cut to the texture, so this one changes rows and
    // columns 0 to 14 only, and the next one rows 30 to 39. Row 24, probed at y 95, stays white.
    texture->update(quarters(), {-5, -5, 20, 20});
    texture->update(quarters(), {0, 30, 20, 99});
    shoot();
    EXPECT_THAT((std::array{at(90, 110), at(110, 110), at(90, 95), at(90, 85)}),
                ElementsAre(kRed, kPaper, kPaper, kBlue));
}

TEST_F(RendererTest, EveryKindOfTextureComesBackAfterTheContextIsLost) {
    show(quarters(), {100, 100})->setScale(0.5f);
    Texture* painted = Texture::create(Image(40, 40, kPaper));
    scene->addChild(Sprite::create(painted))->setPosition({200, 100});
    auto* rendered = scene->addChild(RenderTexture::create(64, 64));
    rendered->setPosition({300, 100});
    ASSERT_TRUE(rendered->render(*show(quarters(), {32, 32})));
    shoot();
    // The update comes after the first shot, so the restored texture must hold the changed pixels
    // and not those it was created with.
    painted->update(quarters());
    shoot();
    const Image before = frame;
    ASSERT_THAT((std::array{at(95, 105), at(195, 105), at(295, 105)}), testing::Each(kRed));

    // The first loss is announced by coming to the foreground with a new context already current.
    // The second is reported through contextLost, and the next shot must get its context from the
    // provider.
    context.close();
    ASSERT_TRUE(context.makeCurrent());
    notifications().post(kComeToForeground);
    shoot();
    EXPECT_TRUE(frame == before);

    context.close();
    renderer().contextLost();
    shoot();
    EXPECT_TRUE(frame == before);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(RendererTest, LeavesNoTexturesBehindInAContextThatLivesOn) {
    show(quarters());
    show(quarters());
    shoot();
    notifications().post(kComeToForeground);
    shoot();
    // The context was never lost, so textures made anew must replace the old ones and not add to
    // them: two pictures, two textures.
    EXPECT_EQ(liveTextures(), 2);

    scene->children().back()->removeFromParent();
    frames(1);
    textures().removeUnused();
    shoot();
    EXPECT_EQ(liveTextures(), 1);
}

TEST_F(RendererTest, WithoutGlNothingPretendsToBeDrawn) {
    renderer().setContextProvider({});
    auto* canvas = RenderTexture::create(64, 64);
    EXPECT_FALSE(canvas->render(*show(quarters(), {})));
    EXPECT_FALSE(canvas->saveAsPng(folder / "saved.png"));
    EXPECT_FALSE(renderer().capture(*scene));
    // Three calls lack a context, yet it is logged once; the other message is for the file that
    // was not saved.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("OpenGL"), HasSubstr("saved.png")));
}

}  // namespace
}  // namespace engine
