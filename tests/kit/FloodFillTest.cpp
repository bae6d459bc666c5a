/*
 * Paints on a small canvas by touch and reads single pixels back to see where the paint went. The
 * fixture writes its own paper and brush pictures, sets the paint mode and creates the canvas;
 * `showBand` then lays a picture over the paper whose upright band parts it into left and right.
 * `tap` serves the fills and `drag` the brush, which `rand_texture_work` switches on.
 */
#include "Classes/kit/FloodFill.h"

#include "engine/input/Input.h"
#include "engine/render/Png.h"
#include "tests/engine/EngineTest.h"

namespace sunquill {
namespace {

constexpr const char* kPaperFile = "phase3_back_ground_picbg01 (2).png";
constexpr Pixel kPaper{255, 255, 255, 255};
constexpr Pixel kInk{9, 9, 9, 255};
constexpr Pixel kPink{250, 37, 146, 255};  // the first paint

class FloodFillTest : public EngineTest {
protected:
    FloodFillTest() {
        write("White_square1.png", Image(4, 4, kPaper));
        write(kPaperFile, Image(60, 40, kPaper));
        paintMode() = {.paint_work_problem_solve = true, .rand_color = false};
        canvas = scene->addChild(FloodFill::create());
    }

    void write(const char* name, const Image& image) { ASSERT_TRUE(savePng(image, folder / name)); }

    // A picture that is clear but for an upright band from x 30 to 34.
    void showBand(Pixel colour) {
        Image picture(60, 40);
        for (int y = 0; y < 40; ++y) std::ranges::fill(picture.row(y).subspan(30, 5), colour);
        write("picture.png", picture);
        canvas->createTexture("picture.png");
    }

    void drag(Point from, Point to) {
        input().touchDown(0, from);
        input().touchMove(0, to);
        input().touchUp(0, to);
        frames(3);
    }
    void tap(Point point) {
        drag(point, point);
        // A fill is tried by a touch that stays in place and then this call, made by hand; the
        // brush needs just the drag.
        canvas->Touch_Action();
    }

    FloodFill* canvas = nullptr;
};

TEST_F(FloodFillTest, AFillStopsAtALineAndThenTakesNoTouchForAMoment) {
    showBand(kInk);
    tap({12, 22});
    // The fill runs up to x 29, next to the band, and does not leak to x 35 beyond it. At x 1 the
    // paper's border stays bare although no line parts it from the filled area.
    EXPECT_EQ(canvas->pixelAt({29, 10}), kPink);
    EXPECT_EQ(canvas->pixelAt({30, 10}), kInk);
    EXPECT_EQ(canvas->pixelAt({35, 10}), kPaper);
    EXPECT_EQ(canvas->pixelAt({1, 10}), kPaper);

    // This tap follows at once and is ignored; the same tap after 0.6 s paints.
    tap({45, 20});
    EXPECT_EQ(canvas->pixelAt({45, 20}), kPaper);
    wait(0.6);
    tap({45, 20});
    EXPECT_EQ(canvas->pixelAt({45, 20}), kPink);
}

TEST_F(FloodFillTest, AColourWithAZeroChannelOrLittleRedIsNotFilled) {
    // The first colour has no green, the second a red of 49. Either is enough to keep the fill
    // away.
    for (const Pixel colour : {Pixel{255, 0, 9, 255}, Pixel{49, 200, 200, 255}}) {
        showBand(colour);
        tap({32, 20});
        EXPECT_EQ(canvas->pixelAt({32, 20}), colour);
        // Outlasts any pause after a touch, so that the second colour is refused for its own sake.
        wait(1);
    }
}

TEST_F(FloodFillTest, TheBrushSparesTheLinesAndTheBorder) {
    paintMode().rand_texture_work = true;
    // The brush takes {9, 9, 9} for a line and leaves it, but paints over {10, 0, 0}.
    for (const auto& [band, after] : {std::pair{kInk, kInk}, {Pixel{10, 0, 0, 255}, kPink}}) {
        showBand(band);
        drag({-20, 10}, {50, 10});
        EXPECT_EQ(canvas->pixelAt({32, 10}), after);
    }
    // The stroke covers the rows 10 to 13, so 9 and 14 stay bare. It begins at x 5 although the
    // finger came from -20, and ends at x 52 for a finger lifted at 50.
    for (const Point painted : {Point{5, 10}, {52, 13}}) EXPECT_EQ(canvas->pixelAt(painted), kPink);
    for (const Point spared : {Point{4, 10}, {53, 10}, {20, 14}, {20, 9}}) {
        EXPECT_EQ(canvas->pixelAt(spared), kPaper);
    }
}

TEST_F(FloodFillTest, TouchesOutsideTheCanvasOrBeforeAPictureChangeNothing) {
    paintMode().rand_texture_work = true;
    // No picture has been shown yet, so these touches must pass without effect.
    drag({10, 10}, {30, 30});
    tap({10, 10});
    showBand(kInk);
    // {60, 40} is just past the last pixel, {59, 39}. Multiplying by 1.5 keeps each of these
    // points outside, so no drag crosses the canvas.
    for (const Point point : {Point{-300, 20}, {20, -300}, {60, 40}, {4000, 4000}}) {
        drag(point, point * 1.5f);
        tap(point);
    }
    for (float x = 0; x < 60; ++x) {
        for (float y = 0; y < 40; ++y) ASSERT_NE(canvas->pixelAt({x, y}), kPink);
    }
    EXPECT_TRUE(canvas->isTouchEnabled());
}

TEST_F(FloodFillTest, TheLargestPaperFillsAndALargerOneIsRefused) {
    write(kPaperFile, Image(FloodFill::kMaxWidth, FloodFill::kMaxHeight, kPaper));
    showBand(kInk);
    tap({10, 10});
    EXPECT_EQ(canvas->pixelAt({1025, 765}), kPink);

    // One pixel too wide is enough for a refusal. The error is logged and the canvas keeps its
    // earlier painting, hence the pink that is still there.
    write(kPaperFile, Image(FloodFill::kMaxWidth + 1, 10, kPaper));
    showBand(kInk);
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("too large")));
    EXPECT_EQ(canvas->pixelAt({1025, 765}), kPink);
}

TEST_F(FloodFillTest, ANewPictureReleasesTheOldOne) {
    showBand(kInk);
    const Ref<Texture> old = dynamic_cast<Sprite&>(*canvas->children().back()).texture();
    showBand(kInk);
    frames(1);
    // The one reference left is `old` itself, so neither the canvas nor a cache holds the texture
    // any longer.
    EXPECT_EQ(old->referenceCount(), 1);
}

}  // namespace
}  // namespace sunquill
