/*
 * Checks the baker from outside: each test writes sheets and other assets into a scratch folder,
 * bakes them into a pack beside it, and judges the result by its files, pixels and reported
 * errors. The fixture holds the folders and the helpers that write an asset, bake, and read a
 * picture back. Several tests bake repeatedly into one pack, because what the baker does with the
 * leavings of an earlier bake is part of the check, so the order of edits and bakes matters.
 */
#include "tools/bake/Baker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/Png.h"
#include "engine/storage/Pack.h"
#include "tools/bake/ContactSheet.h"
#include "tools/bake/Files.h"
#include "tools/bake/Image.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Rgba kClear{};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

std::string sheet(const std::string& content, const std::string& includes = "") {
    return "<svg xmlns='http://www.w3.org/2000/svg' data-include='" + includes + "'>" + content +
           "</svg>";
}

// The nested svg starts its own coordinates, so content at (0, 0) lands on the picture's first
// pixel, wherever the picture lies on its sheet.
std::string picture(const std::string& name, const std::string& content = "") {
    return "<svg data-file='" + name + "' x='30' y='50' width='8' height='8'>" + content + "</svg>";
}

std::string square(const std::string& attributes) {
    return "<rect width='8' height='8' " + attributes + "/>";
}

class BakerTest : public testing::Test {
protected:
    // Tests in one process share the folder name, so it has to be gone before the next one starts,
    // or that test would find an old pack.
    ~BakerTest() override { fs::remove_all(folder); }

    void put(const fs::path& name, const std::string& content) const {
        fs::create_directories((assets / name).parent_path());
        writeFile(assets / name, content);
    }

    Report bakeCleanly(Fingerprint version = {}) const {
        Report report = bakePack(assets, pack, version);
        EXPECT_THAT(report.errors, IsEmpty());
        return report;
    }

    Image baked(const std::string& name) const { return Image::readPng(pack / name); }

    // The process id keeps test programs that run side by side apart. The two paths below are
    // built from this one, so it must be declared first.
    const fs::path folder = fs::path(testing::TempDir()) / ("baker-" + std::to_string(getpid()));
    const fs::path assets = folder / "assets";
    const fs::path pack = folder / "pack";
};

TEST_F(BakerTest, ABorrowedPictureIsCentredAndFollowsItsOwnSheet) {
    // The toy is 8 by 8 and centred on (8, 4), so it covers x from 4 to 12 and y from 0 to 8.
    // Pixel (2, 1) is left of it and (5, 1) is inside; were (8, 4) its corner, (5, 1) would be
    // clear.
    put("shell/cards.svg",
        sheet(picture("card.png", "<image data-picture='toy.png' x='8' y='4'/>")));
    for (const auto& [fill, colour] : {std::pair{"fill='red'", kRed}, {"fill='blue'", kBlue}}) {
        put("pool/toys.svg", sheet(picture("toy.png", square(fill))));
        bakeCleanly();
        EXPECT_EQ(baked("card.png").pixel(2, 1), kClear);
        EXPECT_EQ(baked("card.png").pixel(5, 1), colour);
    }

    fs::remove(assets / "pool/toys.svg");
    fs::copy(pack / "toy.png", assets / "pool");
    bakeCleanly();
    EXPECT_EQ(baked("card.png").pixel(5, 1), kBlue) << "a painted one";

    fs::remove(assets / "pool/toy.png");
    put("pool/toys.svg", sheet(picture("toy.png", "<image data-picture='card.png'/>")));
    EXPECT_EQ(bakePack(assets, pack, {}).errors.size(), 2u) << "two that show each other";
}

TEST_F(BakerTest, CutsEachPictureAtItsOwnSizeWithStraightAlphaOnAClearGround) {
    // Six units over 30 pixels make 5 pixels to a unit, so the first rect fills columns 0 to 9 and
    // the second 20 to 29. The red comes from the group around the picture, while the green behind
    // it must stay out. An opacity of .2 gives alpha 51, and red stays 255 because it isn't
    // multiplied by alpha.
    put("pool/toys.svg", sheet(R"svg(
        <rect width="500" height="500" fill="green"/>
        <g fill="red" transform="translate(90 90)">
          <svg data-file="toy (2).png" x="7" y="9" width="30" height="10" viewBox="-3 -1 6 2">
            <rect x="-3" y="-1" width="2" height="2"/>
            <rect x="1" y="-1" width="2" height="2" opacity=".2"/>
          </svg>
        </g>)svg"));
    bakeCleanly();

    const Image toy = baked("toy (2).png");
    ASSERT_EQ(toy.width(), 30);
    ASSERT_EQ(toy.height(), 10);
    EXPECT_EQ(toy.pixel(0, 0), kRed);
    EXPECT_EQ(toy.pixel(9, 9), kRed);
    EXPECT_EQ(toy.pixel(10, 9), kClear);
    EXPECT_EQ(toy.pixel(29, 9), (Rgba{255, 0, 0, 51}));
}

TEST_F(BakerTest, ADenseSheetHasMorePixelsAndTellsTheEngine) {
    // At two pixels to a unit, 8 units become 16 pixels and the edge at 4.5 falls exactly between
    // pixels 8 and 9. At a density of 1 it would cut pixel 4 in half.
    put("dense.svg",
        "<svg data-density='2'>" + picture("dense.png", square("x='4.5' fill='red'")) + "</svg>");
    bakeCleanly();

    const Image dense = baked("dense.png");
    ASSERT_EQ(dense.width(), 16);
    EXPECT_EQ(dense.pixel(8, 15), kClear);
    EXPECT_EQ(dense.pixel(9, 15), kRed);
    EXPECT_EQ(engine::densityOfPng(readFile(pack / "dense.png")), 2);
}

TEST_F(BakerTest, CrispEdgesLeaveNoBlendedPixel) {
    put("paint.svg",
        sheet(picture("paint.png", "<g shape-rendering='crispEdges'>" + square("fill='red'") +
                                       "<circle cx='4' cy='4' r='3' fill='blue'/></g>")));
    bakeCleanly();

    const Image paint = baked("paint.png");
    EXPECT_EQ(paint.pixel(4, 4), kBlue);
    // The red square fills the whole picture, so even along the circle's rim a pixel must be
    // purely one colour or the other.
    for (int index = 0; index < 8 * 8; ++index) {
        EXPECT_THAT(paint.pixel(index % 8, index / 8), testing::AnyOf(kRed, kBlue));
    }
}

TEST_F(BakerTest, IncludesLendTheirStylesAndPartsAndTheSheetsOwnWin) {
    // These two sheets include each other, so following the includes has to end in spite of the
    // loop. The toys name only parts.svg and get the style through it.
    put("common/style.svg", sheet("<style>.sea { fill: blue }</style>", "parts.svg"));
    put("common/parts.svg",
        sheet("<defs><g id='raft'><use href='#plank'/></g>" + square("id='plank' class='sea'") +
                  "<g id='boat'>" + square("id='sail' fill='blue'") + "</g></defs>",
              "style.svg"));
    // Both files define a sail. The boat keeps the blue one from its own file, while the sheet's
    // direct use finds the red one and draws it from x 4 over the boat's right half.
    put("pool/toys.svg", sheet("<defs>" + square("id='sail' fill='red'") + "</defs>" +
                                   picture("raft.png", "<use href='#raft'/>") +
                                   picture("boat.png",
                                           "<use href='#boat'/>"
                                           "<use href='#sail' x='4'/>"),
                               "../common/parts.svg"));
    bakeCleanly();

    EXPECT_EQ(baked("raft.png").pixel(4, 4), kBlue);
    EXPECT_EQ(baked("boat.png").pixel(1, 4), kBlue);
    EXPECT_EQ(baked("boat.png").pixel(6, 4), kRed);
}

TEST_F(BakerTest, BakesAgainOnlyWhatHasChangedOrGone) {
    const auto paintWall = [&](const std::string& colour) {
        put("parts.svg", sheet("<defs>" + square("id='wall' fill='" + colour + "'") + "</defs>"));
    };
    paintWall("red");
    put("room.svg",
        sheet(picture("wall.png", "<use href='#wall'/>") + picture("air.png"), "parts.svg"));
    put("sounds/IT'S FINE .mp3", "la");
    EXPECT_EQ(bakeCleanly().written, 3);
    EXPECT_EQ(bakeCleanly().written, 0);

    paintWall("blue");
    put("sounds/IT'S FINE .mp3", "la la");
    // The wall and the sound. The air is cut from the same sheet, but shows nothing of the changed
    // parts, so it isn't written.
    EXPECT_EQ(bakeCleanly().written, 2);
    EXPECT_EQ(baked("wall.png").pixel(4, 4), kBlue);
    EXPECT_EQ(readFile(pack / "IT'S FINE .mp3"), "la la");

    fs::remove(pack / "air.png");
    EXPECT_EQ(bakeCleanly().written, 1);
    EXPECT_EQ(bakeCleanly(Fingerprint().add("a newer baker")).written, 3);
}

// A game that is running from the pack goes on reading the file that it opened.
TEST_F(BakerTest, ABakedFileTakesTheOldOnesPlaceWhole) {
    put("sounds/sea.mp3", "old waves");
    bakeCleanly();
    // Opened before the second bake but read after it. Writing into the existing file would change
    // what this stream sees; putting a new file in its place leaves the open one as it was.
    std::ifstream reading(pack / "sea.mp3", std::ios::binary);
    put("sounds/sea.mp3", "new waves");
    bakeCleanly();
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reading), {}), "old waves");
    EXPECT_EQ(readFile(pack / "sea.mp3"), "new waves");
    EXPECT_THAT(filesBelow(pack), ElementsAre(pack / "sea.mp3", pack / "sunquill.pack"));
}

TEST_F(BakerTest, RemovesItsOwnOrphansAndNothingElse) {
    put("room.svg", sheet(picture("old.png")));
    put("texts/words.plist", "words");
    put("room/painted.png", "by hand");
    put("room/notes.txt", "not for the pack");
    bakeCleanly();
    // No asset bakes to this name, so neither it nor its .part file is the baker's to remove. The
    // .part file of painted.png is, since that name belongs to the pack.
    writeFile(pack / "stranger.png", "");
    writeFile(pack / "painted.png.part", "half of it");  // a bake stopped in mid-write
    writeFile(pack / "stranger.png.part", "");

    put("room.svg", sheet(picture("new.png")));
    fs::remove(assets / "texts/words.plist");
    bakeCleanly();

    EXPECT_THAT(filesBelow(pack),
                ElementsAre(pack / "new.png", pack / "painted.png", pack / "stranger.png",
                            pack / "stranger.png.part", pack / "sunquill.pack"));
    EXPECT_EQ(readFile(pack / "sunquill.pack"), engine::packMark({"new.png", "painted.png"}));
}

TEST_F(BakerTest, ItsMarkNamesOnlyTheFilesThatItBakedWhole) {
    put("room.svg", sheet(picture("bed.png") + picture("lamp.png")));
    // A folder that isn't empty can't be replaced by a file, so this picture fails while the other
    // one succeeds.
    fs::create_directories(pack / "lamp.png" / "in the way");
    EXPECT_THAT(bakePack(assets, pack).errors, ElementsAre(HasSubstr("lamp.png")));
    EXPECT_EQ(readFile(pack / "sunquill.pack"), engine::packMark({"bed.png"}));
}

TEST_F(BakerTest, ComposesACharacterFromItsTablesAndNamesWhatIsMissing) {
    const auto putDoll = [&](const std::string& recipe, const std::string& part) {
        put("characters/rigs/doll.json", R"({"slots": {"arm*": {"bone": "arm*", "picture": ")" +
                                             part + R"("}}, "animations": {"Wave": ")" + recipe +
                                             R"("}})");
    };
    // The order of the parts matters: arm finds doll-arm before any-arm. That rect has no fill of
    // its own, so its red comes from the .doll rule.
    put("characters/cast.json",
        R"({"Doll": {"sheet": "parts.svg", "parts": "doll any", "rigs": "base doll"}})");
    put("characters/parts.svg",
        sheet("<style>.doll { fill: red }</style>" + square("id='doll-arm' x='10' y='-30'") +
              square("id='any-arm' fill='blue'")));
    // The star yields a left and a right bone, with x negated on the left: 5 becomes -5 for armL.
    // The clip "in" swaps the sides of "out" and negates the rotation, so armL at 9 becomes armR
    // at -9. Only "in" reaches the result, since no animation uses "out".
    put("characters/rigs/base.json", R"({"bones": {"arm*": {"x": 5}},  // a pair
        "clips": {"out": {"bones": {"armL": {"rotation": [[0, 9]]}}}, "in": {"mirrors": "out"}}})");
    putDoll("in", "arm");
    bakeCleanly();
    EXPECT_THAT(readFile(pack / "Doll.json"),
                AllOf(HasSubstr(R"("armL":{"x":-5.0},"armR":{"x":5})"),
                      HasSubstr(R"("clips":{"in":{"bones":{"armR":{"rotation":[[0,-9.0]]}}}})"),
                      HasSubstr(R"("bone":"armL","picture":"arm","mirror":true)")));
    // The 8 by 8 arm gets a margin of 2 pixels on each side, hence 12 by 12. Its corner moves from
    // (10, -30) to (8, -32), stored with y negated, and (2, 2) is the first pixel inside the
    // margin.
    EXPECT_THAT(readFile(pack / "Doll.atlas"), HasSubstr(R"("arm":[0,0,12,12,8.0,32.0])"));
    EXPECT_EQ(baked("Doll.page.png").pixel(2, 2), kRed);
    EXPECT_EQ(baked("Doll.half.png").pixel(3, 3), kRed);

    putDoll("in sideways", "arm");
    EXPECT_THAT(bakePack(assets, pack, {}).errors,
                ElementsAre(AllOf(HasSubstr("doll.json"), HasSubstr("sideways"))));
    putDoll("in", "wing");
    EXPECT_THAT(bakePack(assets, pack, {}).errors,
                ElementsAre(AllOf(HasSubstr("parts.svg"), HasSubstr("wing"))));
}

TEST_F(BakerTest, AFaultNamesTheSheetAndTheCulpritForAsLongAsItLasts) {
    const std::pair<std::string, std::string> faults[] = {
        {"<svg>\n<g>\n</svg>", "line 3"},
        {"", "line 1"},
        {sheet("", "nowhere.svg"), "nowhere.svg"},
        {sheet(picture("a.png", "<use href='#ghost'/>")), "#ghost"},
        {sheet("<defs><g id='p' clip-path='url(#hole)'/></defs>" +
               picture("a.png", "<use href='#p'/>")),
         "#hole"},
        {sheet("<style>.s { fill: url('#sky') }</style>" + picture("a.png")), "#sky"},
        {sheet(picture("a.png", "<image href='../photo.png'/>")), "../photo.png"},
        {sheet("<g id='twin'/><g id='twin'/>"), "twin"},
        {sheet(picture("a.png") + picture("a.png")), "a.png"},
        {sheet(picture("taken.png")), "good.svg"},
        {sheet(picture("../escape.png")), "../escape.png"},
        {sheet(picture("a.jpg")), "a.jpg"},
        {sheet("<svg data-file='a.png' width='8.5' height='8'/>"), "a.png"},
        {sheet("<svg data-file='a.png' width='8' height='99999'/>"), "a.png"},
        {sheet(picture("a.png", "<g fill='red' fill='blue'/>")), "a.png"},
    };
    put("good.svg", sheet(picture("taken.png")));
    for (const auto& [content, culprit] : faults) {
        put("wrong.svg", content);
        // The second attempt repeats the bake with nothing changed, so what the first one left
        // behind must not hide the fault.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT(bakePack(assets, pack).errors,
                        ElementsAre(AllOf(HasSubstr("wrong.svg"), HasSubstr(culprit))))
                << content;
        }
    }
    EXPECT_FALSE(fs::exists(folder / "escape.png"));
}

TEST_F(BakerTest, AContactSheetShowsSheetsAndPngsAndShrinksThemToTheCell) {
    put("red.svg", sheet(picture("red.png", square("fill='red'"))));
    bakeCleanly();
    // From here red exists only as a PNG in the pack and blue only as a sheet that was never
    // baked, so each kind of source has to show up by itself.
    fs::remove(assets / "red.svg");
    put("blue.svg", sheet(picture("blue.png", square("fill='blue'"))));

    const auto areaOf = [&](Rgba colour, int cell) {
        const Image page = makeContactSheet({assets, pack}, cell);
        int area = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) area += page.pixel(x, y) == colour ? 1 : 0;
        }
        return area;
    };
    // An 8 by 8 picture keeps its 64 pixels in a cell of 100, as it isn't enlarged, and shrinks to
    // 16 in a cell of 4.
    EXPECT_EQ(areaOf(kRed, 100), 8 * 8);
    EXPECT_EQ(areaOf(kBlue, 100), 8 * 8);
    EXPECT_EQ(areaOf(kBlue, 4), 4 * 4);
}

}  // namespace
}  // namespace bake
