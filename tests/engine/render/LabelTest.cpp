/*
 * Measures labels by the ink they leave. inkOf empties the scene, draws one label in red and
 * returns the box round the red pixels, and the tests compare such boxes with each other, with the
 * window's centre or with the label's size. The box counts rows from the top.
 */
#include "engine/scene/Label.h"

#include "engine/storage/Files.h"
#include "tests/engine/render/DrawingTest.h"

namespace engine {
namespace {

class LabelTest : public DrawingTest {
protected:
    LabelTest() { files().setAssetFolder(SUNQUILL_PACK_DIR); }

    // Draws the label alone, in red, and gives the box round its ink.
    PixelBox inkOf(Label* label) {
        scene->removeAllChildren();
        scene->addChild(label)->setPosition(kWindowCentre);
        label->setColor({255, 0, 0});
        shoot();
        PixelBox ink;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // Only full red counts, so softened edge pixels fall outside the box.
                if (frame.at(x, y) == kRed) ink = ink.united({x, y, x + 1, y + 1});
            }
        }
        return ink;
    }
    PixelBox inkOf(std::string_view text) { return inkOf(Label::create(text, "cars", 60)); }
};

TEST_F(LabelTest, IsCentredAndFollowsItsText) {
    // The reference is needed because the second inkOf clears the scene, which holds the label
    // from the first.
    const Ref label = Label::create("0", "cars", 50);
    const PixelBox narrow = inkOf(label.get());
    label->setText("000");
    const PixelBox wide = inkOf(label.get());
    // Three digits are wider than three times one digit's ink because the gaps between them count
    // too.
    EXPECT_GT(wide.width(), narrow.width() * 3);
    EXPECT_NEAR((wide.left + wide.right) / 2.0, 512, 2);
    EXPECT_NEAR((wide.top + wide.bottom) / 2.0, 384, 5);
    EXPECT_NEAR(label->size().width, wide.width(), 12);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LabelTest, WrapsInsideItsBoxFromTheTop) {
    Label* label = Label::create("PLEASE SIGN HERE", "Arial Rounded MT Bold", 25, {120, 160});
    const PixelBox ink = inkOf(label);
    EXPECT_EQ(label->size(), (Size{120, 160}));
    EXPECT_LE(ink.width(), 120);
    EXPECT_GT(ink.height(), 40);
    // A box 160 high centred on row 384 begins at row 304, and the first line must start near it.
    EXPECT_NEAR(ink.top, 384 - 80, 12);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 512, 2);
}

// A letter that no font has is drawn as a box, and all such boxes are equally large.
TEST_F(LabelTest, HasLettersForEveryScript) {
    const std::pair<const char*, const char*> pairs[] = {{"ж", "г"},   {"康", "一"}, {"ね", "っ"},
                                                         {"참", "그"}, {"ص", "ا"},   {"ख", "र"}};
    for (const auto& [large, small] : pairs) {
        const PixelBox a = inkOf(large);
        const PixelBox b = inkOf(small);
        // If a script had no letters, both would be equal boxes and the ratio 1, short of 1.2.
        EXPECT_GT(a.width() * a.height(), b.width() * b.height() * 1.2) << large;
    }
}

TEST_F(LabelTest, JoinsArabicAndWritesItFromTheRight) {
    // Joined letters are narrower than separate ones, which would take about three widths.
    EXPECT_LT(inkOf("ببب").width(), inkOf("ب").width() * 2);
    // The tall letter comes first, so it stands at the right end.
    const PixelBox ink = inkOf("اس");
    // frame still holds the shot that inkOf took. Only the tall letter reaches the top row, so the
    // first red pixel there gives its place.
    const auto top = frame.row(ink.top);
    EXPECT_GT(std::ranges::find(top, kRed) - top.begin(), ink.left + ink.width() * 2 / 3);
}

TEST_F(LabelTest, CopesWithNoTextBrokenTextAndAnUnknownFont) {
    EXPECT_TRUE(inkOf("").empty());
    // 0xff never occurs in UTF-8, and 0xc3 lacks its second byte.
    EXPECT_FALSE(inkOf("ok\xff\xc3").empty());
    EXPECT_FALSE(inkOf(Label::create("ok", "no such font", 60)).empty());
}

}  // namespace
}  // namespace engine
