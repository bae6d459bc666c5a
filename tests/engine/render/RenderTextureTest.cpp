/*
 * Draws nodes into a RenderTexture and checks the result on stage, through a sprite's window and
 * in a saved PNG. Stamps go through paint between begin and end, or singly through render, and add
 * up until clear.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/TextureCache.h"
#include "tests/engine/render/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using RenderTextureTest = DrawingTest;

TEST_F(RenderTextureTest, GathersStampsUntilItIsCleared) {
    auto* pad = scene->addChild(RenderTexture::create(200, 100));
    pad->setPosition({500, 400});
    Sprite* brush = Sprite::create(store(quarters()));
    pad->begin();
    for (const float x : {20.0f, 70.0f}) {
        brush->setPosition({x, 20});
        pad->paint(*brush);
    }
    ASSERT_TRUE(pad->end());
    brush->setPosition({180, 80});
    ASSERT_TRUE(pad->render(*brush));
    shoot();
    // The pad covers x 400 to 600 and y 350 to 450. So (400, 389) is its (0, 39), the red corner
    // of the first stamp, and (500, 440) was never painted.
    EXPECT_THAT((std::array{at(400, 389), at(450, 350), at(599, 449), at(500, 440)}),
                ElementsAre(kRed, kBlue, kGreen, kNight));

    pad->clear(kPaper);
    ASSERT_TRUE(pad->render(*brush));
    shoot();
    EXPECT_THAT((std::array{at(400, 389), at(599, 449)}), ElementsAre(kPaper, kGreen));
}

TEST_F(RenderTextureTest, AWindowOntoItsTextureCountsYUpwards) {
    auto* canvas = RenderTexture::create(200, 200);
    ASSERT_TRUE(canvas->render(*show(quarters(), {120, 30})));
    Sprite* window = scene->addChild(Sprite::create(canvas->texture()));
    // The picture was drawn at y 10 to 50. Counted from the top, this rect would pick an empty
    // area.
    window->setTextureRect({100, 10, 40, 40});
    window->setScaleY(-1);
    window->setPosition({500, 500});
    shoot();
    EXPECT_THAT((std::array{at(480, 519), at(519, 480)}), ElementsAre(kRed, kPaper));
}

TEST_F(RenderTextureTest, SavesUprightInPlainColourWithAlpha) {
    auto* canvas = RenderTexture::create(100, 100);
    show(quarters(), {20, 80});
    show(Image(20, 20, {200, 100, 50, 128}), {90, 10});
    ASSERT_TRUE(canvas->render(*scene));
    ASSERT_TRUE(canvas->saveAsPng(folder / "saved.png"));

    const Image saved = loadPng(folder / "saved.png").value();
    EXPECT_TRUE(saved.cropped({0, 0, 40, 40}) == quarters());
    EXPECT_EQ(saved.at(60, 60), Pixel{});
    // The colour comes back undivided by its alpha: premultiplied it would be about 100, 50, 25.
    EXPECT_THAT(saved.at(99, 99), IsAbout(Pixel{200, 100, 50, 128}));

    // A folder already has this name, so the file cannot be written.
    std::filesystem::create_directory(folder / "taken.png");
    EXPECT_FALSE(canvas->saveAsPng(folder / "taken.png"));
}

}  // namespace
}  // namespace engine
