/*
 * Checks the colouring page of level 3: filling, brushes, stickers, erasing, the preview and the
 * saved picture. The fixture starts the level and opens picture 1 with the photo tool, and its
 * helpers then pick sticks and stickers from the strip as a player would. Results are read in
 * three places: the canvas for the paint itself, a capture of the screen for what is seen, and the
 * PNG for what is saved. A tool must be chosen before its strip is used, since the strip's
 * contents depend on it.
 */
#include <gmock/gmock.h>

#include "Classes/kit/FloodFill.h"
#include "Classes/repair/StickerLayer.h"
#include "Classes/shell/demoClass.h"
#include "engine/core/Notifications.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "tests/repair/RepairPlayer.h"

namespace sunquill::repair {
namespace {

constexpr Pixel kPaper{255, 255, 255, 255};
constexpr Pixel kBlue{51, 51, 255, 255};
constexpr Pixel kYellow{240, 255, 51, 255};
constexpr int kBlueStick = 7;
constexpr int kYellowStick = 4;

// Places in the first picture.
constexpr Point kWater{260, 640};
constexpr Point kFishHead{640, 480};
// Where the same water is seen once the finished picture hangs in its frame.
constexpr Point kWaterInFrame{250, 703};

// Points count y from the bottom and image rows count from the top. In an image 768 high, y = 640
// is row 768 - 1 - 640 = 127.
Pixel pixelOf(const Image& image, Point point) {
    return image.at(static_cast<int>(point.x), image.height() - 1 - static_cast<int>(point.y));
}

class ColouringPageTest : public testing::Test {
protected:
    ColouringPageTest() {
        game.level(3);
        game.wait(1);
        openPicture(1);
    }

    void openPicture(int number) {
        useTool(game, ToolNumber::photo);
        choosePicture(game, number);
    }
    // A missing button fails the test and leaves this helper, but the test that called it goes on.
    void tapTool(const std::string& picture) {
        ASSERT_TRUE(game.tapPicture(picture));
        game.wait(1.1);
    }
    // Pages on until the item shows nearly whole: no picture fills its box to the edge.
    void tapInStrip(const std::string& picture, int tag) {
        for (int page = 0; page < 3; ++page) {
            for (const Node* const item : game.allShown(picture)) {
                // Items may share a picture, so the tag decides. One that is 80 wide must show at
                // least 60 of it, or the tap could land on an item cut off by the strip's edge.
                if (item->tag() != tag || shownBox(*item)->width < 0.75f * item->size().width)
                    continue;
                return game.tap(centreOf(*item) + Point{8, -8});
            }
            tapTool("phase2_right.png");
        }
        FAIL() << picture << " with tag " << tag << " is on no page";
    }
    void chooseStick(int tag) { tapInStrip("phase3_*-stick.png", tag); }
    void fill(Point point, int stick) {
        chooseStick(stick);
        game.tap(point);
        game.wait(0.7);
    }
    // The tag in the strip is the design's number, while the new sticker gets the next running
    // tag, from 2 upwards, whatever its design. The counter moves on at every call, so stickers
    // have to be added through here to stay in step. The result is null if no sticker with that
    // tag has appeared.
    Node* addSticker(int design) {
        tapInStrip(format(StickerLayer::kPictures, design), design);
        return game.layer<StickerLayer>()->childByTag(nextTag_++);
    }

    Pixel canvasAt(Point point) {
        const FloodFill* const canvas = game.layer<FloodFill>();
        return canvas->pixelAt(canvas->toLocal(point));
    }
    Image screen() { return renderer().capture(game.scene()).value(); }
    static std::filesystem::path savedFile() { return files().writablePath(kSavedPicture); }

    Game game;

private:
    int nextTag_ = 2;
};

TEST_F(ColouringPageTest, EveryStickPaintsTheColourThatItShows) {
    for (int tag = 3; tag <= 10; ++tag) {
        fill(kWater, tag);
        // The sticks with a colour of their own have the tags 3 to 10 and are found in that order,
        // so tag 3 is at index 0. Each fill goes over the one before it at the same point.
        const auto [red, green, blue] = game.findAll("phase3_color-stick.png")[tag - 3]->color();
        EXPECT_EQ(canvasAt(kWater), (Pixel{red, green, blue, 255})) << tag;
    }
    EXPECT_EQ(canvasAt(kFishHead), kPaper);

    tapTool("phase3_brush-small.png");
    // The brush has two sticks more than the fill, tags 2 and 11, and for these only the choice is
    // checked.
    for (int tag = 2; tag <= 11; ++tag) {
        chooseStick(tag);
        EXPECT_EQ(paintMode().rand_color_choise, tag);
    }
}

TEST_F(ColouringPageTest, TheBigBrushIsTwiceAsWideAndFillsNothing) {
    const auto strokeAt = [&](float y) {
        // Each call switches the brush: the first gets the wide one and the second the narrow one,
        // so the order of the calls below matters.
        tapTool("phase3_brush-*.png");
        chooseStick(kBlueStick);
        game.drag({{220, y}, {280, y}});
        // Counts blue points upwards from the line of the drag, halfway along it, so it measures
        // the stroke on that side only.
        int width = 0;
        while (canvasAt({250, y + static_cast<float>(width)}) == kBlue) ++width;
        return width;
    };
    EXPECT_EQ(strokeAt(630), 28);
    EXPECT_EQ(strokeAt(590), 14);
    EXPECT_GT(game.soundCount("color paint.mp3"), 0);
    EXPECT_EQ(game.soundCount("color fill tap.mp3"), 0);
}

// A gap in a line would let the colour of a picture's sky or sea into its subject.
TEST_F(ColouringPageTest, InAllTwelvePicturesTheBackgroundFillsWhollyAndApartFromTheSubject) {
    for (int number = 1; number <= 12; ++number) {
        // The fixture has already opened a picture, so even the first round has to leave one
        // before it opens its own.
        game.back();
        game.wait(2.1);
        openPicture(number);
        fill({794, 668}, kBlueStick);
        int coloured = 0;
        int blank = 0;
        int specks = 0;  // bare paper next to paint, with no line between
        const FloodFill* const canvas = game.layer<FloodFill>();
        for (float x = 32; x < 634; ++x) {
            for (float y = 37; y < 423; ++y) {
                const Pixel pixel = canvas->pixelAt({x, y});
                coloured += pixel == kBlue;
                blank += pixel == kPaper;
                // Only the neighbour on the right is looked at. Where the outline is whole, pixels
                // of the line stand between paper and paint, and the two never touch.
                specks += pixel == kPaper && canvas->pixelAt({x + 1, y}) == kBlue;
            }
        }
        // The area holds 602 x 386 = 232,372 points. The lower limits on both colours catch a
        // background that was filled only in part and paint that ran into the subject.
        EXPECT_GT(coloured, 40'000) << number;
        EXPECT_GT(blank, 50'000) << number;
        EXPECT_EQ(specks, 0) << number;
    }
}

TEST_F(ColouringPageTest, ErasingGivesACleanPictureAndTheWholeFillStripAgain) {
    fill(kWater, kBlueStick);
    tapTool("phase3_emojis.png");
    addSticker(15);
    tapTool("phase3_brush-small.png");
    tapTool("phase2_right.png");
    tapTool("phase3_erase.png");
    EXPECT_FALSE(game.shown("phase3_brush-big.png")->hasActions()) << "only one tool pulses";
    EXPECT_EQ(canvasAt(kWater), kPaper);
    EXPECT_THAT(game.layer<StickerLayer>()->children(), testing::IsEmpty());
    // Erasing also drops the chosen stick, so this tap must leave the paper bare until another is
    // picked.
    game.tap(kWater);
    EXPECT_EQ(canvasAt(kWater), kPaper);
    fill(kWater, 10);
    EXPECT_NE(canvasAt(kWater), kPaper);
}

TEST_F(ColouringPageTest, AllFifteenStickersCanBeHadAndTheNewestIsDraggedWithinThePaper) {
    tapTool("phase3_emojis.png");
    Node* newest = nullptr;
    for (int design = 1; design <= 15; ++design) {
        newest = addSticker(design);
        ASSERT_TRUE(newest) << design;
        EXPECT_EQ(pictureOf(*newest), format(StickerLayer::kPictures, design));
    }
    // Each pair is the finger's place and where the sticker ends up. Its centre is held between
    // 200 and 800 across and at most 600 up, so {100, 700} gives {200, 600}, while {400, 400} lies
    // inside and stays as it is.
    const std::pair<Point, Point> drags[] = {{{100, 700}, {200, 600}},
                                             {{100, 300}, {200, 349}},
                                             {{900, 300}, {800, 348}},
                                             {{400, 400}, {400, 400}}};
    for (const auto& [finger, place] : drags) {
        game.dragNode(newest, {finger});
        EXPECT_EQ(newest->position(), place);
    }
}

TEST_F(ColouringPageTest, TwoFingersScaleAndTurnAStickerAndLeaveNoMark) {
    tapTool("phase3_emojis.png");
    const Node* const sticker = addSticker(1);
    game.down({510, 560});
    game.down({610, 560}, 1);
    game.move({510, 440}, 1);
    // The fingers start 100 apart and end 120 apart, which gives 1.2. The line between them turns
    // from pointing right to pointing down, which is 90 degrees, and the sticker sits at their
    // midpoint, {510, 500}.
    EXPECT_NEAR(sticker->scaleX(), 1.2, 0.001);
    EXPECT_NEAR(sticker->rotation(), 90, 0.1);
    EXPECT_EQ(sticker->position(), (Point{510, 500}));
    game.move({230, 640}, 1);
    // The fingers are now about 291 apart, which would give 2.9, but the scale stops at 1.5.
    EXPECT_EQ(sticker->scaleX(), 1.5f);

    game.up(0);
    game.slide({280, 640}, 1);
    game.up(1);
    // The finger that stayed down after the other was lifted has passed over here, and must not
    // have painted.
    EXPECT_EQ(canvasAt({265, 645}), kPaper);
    EXPECT_EQ(game.texts(Event::Kind::host).back(), "multitouchoff");
}

TEST_F(ColouringPageTest, TheSavedPictureHoldsThePaintingAloneWithItsStickersAsOnScreen) {
    fill(kWater, kBlueStick);
    tapTool("phase3_emojis.png");
    const Node* const raised = addSticker(2);
    game.tapNode(raised);  // over those that come later
    addSticker(1);
    addSticker(3);
    game.wait(3);
    const Image seen = screen();
    tapTool("done-process.png");

    const Image saved = loadPng(savedFile()).value();
    for (const Point point : {kWater, Point{510, 572}, {510, 588}, {488, 570}}) {
        EXPECT_EQ(pixelOf(saved, point), pixelOf(seen, point));
    }
    // Nothing was painted here, so the saved picture is transparent where the page itself would
    // show.
    EXPECT_EQ(pixelOf(saved, {497, 210}).alpha, 0);
    game.wait(3);
    EXPECT_EQ(pixelOf(screen(), kWaterInFrame), kBlue);
}

TEST_F(ColouringPageTest, ThePreviewShowsTheWholePaintingAndKeepsTouchesFromThePage) {
    fill(kWater, kBlueStick);
    tapTool("phase3_camera.png");
    const Image preview = screen();
    for (const Point corner : {Point{190, 520}, {760, 620}, {800, 400}, {232, 260}}) {
        EXPECT_EQ(pixelOf(preview, corner), kBlue) << corner.x;
    }
    game.tap(kFishHead);
    // This button lies on the page under the preview. Had the tap reached it, the preview would
    // not still be there below.
    game.tapPicture("done-process.png");
    EXPECT_EQ(canvasAt(kFishHead), kPaper);
    EXPECT_TRUE(game.shown("paint_view_bg.png"));

    // The last one shown is the preview's own close button, as it is drawn over the page.
    game.tapNode(game.allShown("phase3_close.png").back());
    fill(kFishHead, kYellowStick);
    EXPECT_FALSE(game.shown("paint_view_bg.png"));
    EXPECT_EQ(canvasAt(kFishHead), kYellow);
}

TEST_F(ColouringPageTest, AStickerBesideTheCardIsShadedLikeThePageAroundIt) {
    constexpr Point kBesideCard{200, 625};
    const Pixel backdrop = pixelOf(screen(), kBesideCard);
    tapTool("phase3_emojis.png");
    ASSERT_TRUE(game.dragNode(addSticker(1), {{100, 700}}));  // held at the drag area's corner
    const Pixel sticker = pixelOf(screen(), kBesideCard);
    // If the sticker did not cover this point, the comparisons below would prove nothing.
    ASSERT_NE(sticker, backdrop);

    tapTool("phase3_camera.png");
    EXPECT_EQ(pixelOf(loadPng(savedFile()).value(), kBesideCard), sticker);  // it is in the card
    const Pixel shade =
        loadPng(std::filesystem::path(SUNQUILL_PACK_DIR) / "bg-ipad.png").value().at(0, 0);
    // Plain alpha blending in whole numbers: 200 under a black shade of alpha 128 gives 200 * 127
    // / 255 = 99. The checks allow a difference of 2 for rounding.
    const auto shaded = [&](std::uint8_t under, std::uint8_t over) {
        return (under * (255 - shade.alpha) + over * shade.alpha) / 255;
    };
    const Pixel seen = pixelOf(screen(), kBesideCard);
    EXPECT_NEAR(seen.red, shaded(sticker.red, shade.red), 2);
    EXPECT_NEAR(seen.green, shaded(sticker.green, shade.green), 2);
    EXPECT_NEAR(seen.blue, shaded(sticker.blue, shade.blue), 2);
}

TEST_F(ColouringPageTest, APaintingThatCannotBeSavedIsLoggedAndStillShown) {
    fill(kWater, kBlueStick);
    tapTool("done-process.png");
    openPicture(1);
    fill(kWater, kYellowStick);

    std::filesystem::remove(savedFile());
    // A directory that is not empty now has the file's name, so the picture cannot be written
    // there. The earlier blue painting was saved first, so yellow proves that the new one is shown
    // and not an old copy.
    std::filesystem::create_directories(savedFile() / "in the way");
    game.expectError(kSavedPicture);
    tapTool("phase3_camera.png");
    EXPECT_EQ(pixelOf(screen(), {190, 520}), kYellow);
    game.back();
    tapTool("done-process.png");
    game.wait(3);
    EXPECT_EQ(pixelOf(screen(), kWaterInFrame), kYellow);
}

TEST_F(ColouringPageTest, ThePaintingSurvivesTheLossOfTheContext) {
    std::ignore = screen();
    fill(kWater, kBlueStick);
    const Image before = screen();
    ASSERT_EQ(pixelOf(before, kWater), kBlue);
    notifications().post(kComeToForeground);
    // The whole screen is compared, so a texture that did not come back would show wherever it is
    // used.
    EXPECT_TRUE(screen() == before);
}

}  // namespace
}  // namespace sunquill::repair
