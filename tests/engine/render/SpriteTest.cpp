/*
 * Checks how sprites are ordered, placed, measured and coloured by probing pixels of the drawn
 * frame. Pictures with four coloured quarters tell turns and mirrors apart, and plain ones show
 * which sprite is on top or how colours mix.
 */
#include "engine/scene/Sprite.h"

#include "tests/engine/render/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using SpriteTest = DrawingTest;

TEST_F(SpriteTest, DrawsByZThenByArrivalAndNegativeZBehindTheParent) {
    Sprite* red = show(Image(40, 40, kRed), {100, 100}, 1);
    show(Image(40, 40, kGreen), {120, 100}, 1);
    show(Image(40, 40, kBlue), {140, 100}, 0);
    // The child's (0, 0) is the parent's lower-left corner, (80, 80), so it covers x 60 to 100. It
    // shows at 70 but is hidden by red at 90.
    red->addChild(Sprite::create(store(Image(40, 40, kPaper))), -1);
    shoot();
    EXPECT_THAT((std::array{at(70, 90), at(90, 90), at(110, 90), at(130, 90), at(150, 90)}),
                ElementsAre(kPaper, kRed, kGreen, kGreen, kBlue));

    // Setting the z it already has still counts as a new arrival, which lifts red above green.
    red->setZOrder(1);
    shoot();
    EXPECT_EQ(at(110, 90), kRed);
}

TEST_F(SpriteTest, PlacesThePictureByAnchorTurnAndMirror) {
    struct Case {
        const char* what;
        void (*change)(Sprite&);
        std::array<Pixel, 4> round;  // the position: top-left, top-right, bottom-left, bottom-right
    };
    const Case cases[] = {
        {"centred", [](Sprite&) {}, {kRed, kGreen, kBlue, kPaper}},
        {"clockwise", [](Sprite& s) { s.setRotation(90); }, {kBlue, kRed, kPaper, kGreen}},
        {"anchored",
         [](Sprite& s) {
             // The top-left corner sits on the position, so the picture reaches only the
             // bottom-right probe, with its red quarter.
             s.setAnchor({0, 1});
         },
         {kNight, kNight, kNight, kRed}},
        {"flipped x", [](Sprite& s) { s.setFlippedX(true); }, {kGreen, kRed, kPaper, kBlue}},
        {"flipped y", [](Sprite& s) { s.setFlippedY(true); }, {kBlue, kPaper, kRed, kGreen}},
        {"mirrored", [](Sprite& s) { s.setScale(-2, 2); }, {kGreen, kRed, kPaper, kBlue}},
        {"a part",
         [](Sprite& s) {
             s.setTextureRect({20, 0, 20, 40});
         },
         {kGreen, kGreen, kPaper, kPaper}},
        {"hidden", [](Sprite& s) { s.setVisible(false); }, {kNight, kNight, kNight, kNight}},
    };
    for (const auto& [what, change, round] : cases) {
        scene->removeAllChildren();
        change(*show(quarters(), {100, 100}));
        shoot();
        // The probes lie 5 to 6 pixels from the position, near enough to hit even the part that is
        // 20 wide.
        EXPECT_EQ((std::array{at(94, 105), at(105, 105), at(94, 94), at(105, 94)}), round) << what;
    }
}

TEST_F(SpriteTest, ADensePictureIsMeasuredAndCutInDesignPixels) {
    const std::string name = store(quarters());
    Sprite* sprite =
        scene->addChild(Sprite::create(make<Texture>(name, folder / name, quarters().box(), 2)));
    EXPECT_EQ(sprite->size(), (Size{20, 20}));

    sprite->setPosition({100, 100});
    // The rect is in design pixels: at density 2 it cuts columns 20 to 39 of the file, the green
    // and white half. Drawn 10 wide round x 100, it ends at 105, so 106 is background.
    sprite->setTextureRect({10, 0, 10, 20});
    shoot();
    EXPECT_THAT((std::array{at(96, 108), at(103, 92), at(106, 100)}),
                ElementsAre(kGreen, kPaper, kNight));
}

TEST_F(SpriteTest, MixesByOpacityAndTint) {
    show(Image(400, 40, kBlue), {200, 100});
    show(Image(40, 40, kRed), {100, 100})->setOpacity(128);
    show(Image(40, 40, kPaper), {200, 100})->setColor({255, 128, 0});
    shoot();
    // Red at 128 of 255 gives 128 and leaves 127 of the blue below.
    EXPECT_THAT(at(100, 100), IsAbout(Pixel{128, 0, 127, 255}));
    EXPECT_THAT(at(200, 100), IsAbout(Pixel{255, 128, 0, 255}));
}

TEST_F(SpriteTest, AnotherPictureIsStretchedIntoTheOldSize) {
    Sprite* sprite = show(Image(200, 20, kPaper), {200, 100});
    const std::string next = store(quarters());
    sprite->setPicture(next);
    shoot();
    EXPECT_EQ(sprite->picture(), next);
    EXPECT_EQ(sprite->size(), (Size{200, 20}));
    // The square picture now fills x 100 to 299 and y 90 to 109, and the last two probes are just
    // outside.
    EXPECT_THAT((std::array{at(100, 109), at(299, 109), at(100, 90), at(100, 89), at(300, 109)}),
                ElementsAre(kRed, kGreen, kBlue, kNight, kNight));

    // Without a picture there is no old size to keep, so the first one sets it.
    Sprite* empty = Sprite::create();
    empty->setPicture(next);
    EXPECT_EQ(empty->size(), (Size{40, 40}));
}

}  // namespace
}  // namespace engine
