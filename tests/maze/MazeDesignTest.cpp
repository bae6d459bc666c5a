/*
 * Holds the maze's pictures and layout to what play needs: a wide enough way in every round, no
 * straight one, and obstacles drawn as far out as they stop the boy. MazeMap supplies the boxes of
 * a round, paintOf() turns sprites into a mask of painted pixels, and the tests compare the two at
 * places round each box. inEveryRound() moves from round to round by solving them, so a round that
 * cannot be solved also ends the checks of those after it.
 */
#include <gtest/gtest.h>

#include "Classes/kit/Engine.h"
#include "Classes/maze/phase5.h"
#include "engine/render/Png.h"
#include "tests/maze/MazeMap.h"
#include "tests/maze/MazePlayer.h"

// The pictures are the design of the rounds: these tests hold whoever redraws one to it.

namespace sunquill::maze {
namespace {

constexpr const char* kDais = "phase5_lounge.png";
constexpr Point kRug{494, 370};

// What a picture's rounded corner may lack of its box.
constexpr float kRounding = 5;

// Where the boy's centre is when he all but touches the box: along each side, corners included.
std::vector<Point> placesRound(const Rect& box, Size boy) {
    // Half of the extra pixel falls on each side, so he stands 0.5 px clear of the box. A box of
    // 100 by 50 and a boy of 60 by 80 give a path of 161 by 131.
    const Rect path =
        Rect::around(box.centre(), {box.width + boy.width + 1, box.height + boy.height + 1});
    std::vector<Point> places;
    // Sixteenths are exact in a float, so the last pass has part == 1 and the far corners are not
    // missed. The 17 passes give 68 places, with each corner among them twice.
    for (float part = 0; part <= 1; part += 1.0f / 16) {
        const Point along = lerp({path.x, path.y}, {path.right(), path.top()}, part);
        for (const float x : {path.x, path.right()}) places.push_back({x, along.y});
        for (const float y : {path.y, path.top()}) places.push_back({along.x, y});
    }
    return places;
}

// The window, opaque wherever one of the sprites is. Its rows count upwards, like y.
Image paintOf(const std::vector<Node*>& sprites) {
    Image paint(static_cast<int>(kWindowSize.width), static_cast<int>(kWindowSize.height));
    for (const Node* const sprite : sprites) {
        Image picture =
            loadPng(std::filesystem::path(SUNQUILL_PACK_DIR) / pictureOf(*sprite)).value();
        // A PNG starts with its top row, while the sprite's own y counts from the bottom.
        picture.flipRows();
        const Transform toWindow = sprite->worldTransform();
        for (int row = 0; row < picture.height(); ++row) {
            for (int column = 0; column < picture.width(); ++column) {
                // The centre of the pixel is what gets transformed, so scaled, turned or mirrored
                // sprites land where they are drawn. Faint edge pixels, up to half opaque, do not
                // count as paint.
                const Point place = toWindow.apply(Point{column + 0.5f, row + 0.5f});
                const int x = static_cast<int>(place.x);
                const int y = static_cast<int>(place.y);
                if (picture.at(column, row).alpha > 128 && paint.contains(x, y)) {
                    paint.at(x, y).alpha = kOpaque;
                }
            }
        }
    }
    return paint;
}

// Both ends are included, so an area 1 px wide still covers two columns: around x = 100 it looks
// at 99 and 100. Whatever lies outside the window counts as unpainted.
bool hasPaint(const Image& paint, const Rect& area) {
    for (int y = static_cast<int>(area.y); y <= area.top(); ++y) {
        for (int x = static_cast<int>(area.x); x <= area.right(); ++x) {
            if (paint.contains(x, y) && paint.at(x, y).alpha > 0) return true;
        }
    }
    return false;
}

class MazeDesign : public testing::Test {
protected:
    MazeDesign() { game.level(5); }

    // The map is built afresh for each round, because it holds boxes and node pointers of the
    // round that is showing. The check must therefore run before solveRound() leaves that round.
    // After the last one awaitNextRound() has to return false.
    void inEveryRound(const std::function<void(const MazeMap&)>& check) {
        for (int round = 1; round <= kLastMazeRound; ++round) {
            SCOPED_TRACE(format("round %d", round));
            check(MazeMap(game));
            solveRound(game);
            ASSERT_EQ(awaitNextRound(game), round < kLastMazeRound);
        }
    }

    Game game;
};

TEST_F(MazeDesign, EveryRoundLeavesAWay30PxWiderThanTheBoyAndNoStraightOne) {
    inEveryRound([](const MazeMap& map) {
        EXPECT_FALSE(map.wayToDoor(30).empty());

        // Wherever he is aimed, up or down the wall, he bumps well short of it.
        const float nearDoor = map.door.right() + map.boy.width;
        for (float y = 0; y <= kWindowSize.height; y += 4) {
            EXPECT_FALSE(map.isClear(MazeStart, {nearDoor, y})) << "straight to y " << y;
        }
    });
}

TEST_F(MazeDesign, TakingHimByACornerDoesNotPutHimIntoAnything) {
    // He jumps to the finger: by up to half his size, and 20 px upwards.
    inEveryRound([](const MazeMap& map) {
        for (const float x : {map.boy.x, map.boy.right()}) {
            for (const float y : {map.boy.y, map.boy.top()}) EXPECT_TRUE(map.isClear({x, y + 20}));
        }
    });
}

TEST_F(MazeDesign, WhateverHeCanBumpIntoIsDrawnOutToItsBox) {
    inEveryRound([this](const MazeMap& map) {
        std::vector<Node*> drawn = game.allShown(kDais);
        drawn.insert(drawn.end(), map.solids.begin(), map.solids.end());
        const Image paint = paintOf(drawn);
        // He stands 0.5 px off the box, and the searched area goes 5 px beyond his sides, so paint
        // must begin within about 4.5 px of the box's edge.
        const Size reach{map.boy.width + 2 * kRounding, map.boy.height + 2 * kRounding};
        for (const Node* const solid : map.solids) {
            if (solid->position() == kRug) continue;  // round 4's chair, which he passes through
            for (const Point place : placesRound(worldBox(*solid), map.boy.size())) {
                // Beside this box he may overlap another or leave the screen. He cannot stand
                // there, so nothing is asked of the drawing.
                if (!map.isClear(place)) continue;
                EXPECT_TRUE(hasPaint(paint, Rect::around(place, reach)))
                    << pictureOf(*solid) << " from " << place.x << ", " << place.y;
            }
        }
    });
}

TEST_F(MazeDesign, InRound1HeBumpsOnTheRimOfTheDaisFromEverySide) {
    const Image dais = paintOf(game.allShown(kDais));
    const Point middle = centreOf(*game.shown(kDais));
    const Node* const boy = game.shown("character.png");
    for (const Point from : placesRound(worldBox(*game.shown(kDais)), boy->size())) {
        ASSERT_TRUE(takeBoy(game));
        Point place = from;
        // He is pushed from the rim towards the middle in steps of 2 px, for at most 98 px. The
        // layer turning touch off is the sign that he has bumped, and place then holds where that
        // happened.
        for (float gone = 0; gone < 100; gone += 2) {
            place = lerp(from, middle, gone / distance(from, middle));
            game.move(place - Point{0, 20});
            if (!game.layer<phase5>()->isTouchEnabled()) break;
        }
        game.up();
        SCOPED_TRACE(format("at %.0f, %.0f", place.x, place.y));
        EXPECT_TRUE(hasPaint(dais, Rect::around(place, boy->size())));
        EXPECT_FALSE(hasPaint(dais, Rect::around(place, {1, 1}))) << "he is half way onto it";
    }
}

TEST_F(MazeDesign, TheGuidesWalkCanBeFollowedLoosely) {
    const MazeMap map(game);
    const Node* const guide = game.allShown("character.png").back();
    std::vector<Point> walk;
    ASSERT_TRUE(game.waitUntil(
        [&] {
            if (game.soundCount("sliding door close.mp3") > 0) return true;
            walk.push_back(guide->position());
            return false;
        },
        7));
    for (const Point place : walk) {
        // Nearer the door the wall beside it would fail the margin, so only the earlier part of
        // the walk is tested with it.
        if (place.x > map.door.right() + map.boy.width) {
            EXPECT_TRUE(map.isClear(place, kMargin));
        }
    }

    ASSERT_TRUE(takeBoy(game));
    // The finger is not lifted afterwards: coming to the door has to be enough to win.
    leadBoy(game, walk);
    EXPECT_TRUE(awaitNextRound(game));
}

TEST_F(MazeDesign, HeReachesTheDoorBeforeTheWallBesideIt) {
    const Rect door = MazeMap(game).door;
    for (const float y : {door.y, door.centre().y, door.top()}) {
        game.level(5);
        ASSERT_TRUE(takeBoy(game));
        // The last leg runs at the height of the door's bottom, middle or top right to the
        // screen's edge, so he would meet the wall as well if the door did not take him first.
        leadBoy(game, {{720, 464}, {720, 167}, {230, 167}, {230, y}, {0, y}});
        game.up();
        EXPECT_TRUE(awaitNextRound(game)) << "at y " << y;
    }
}

}  // namespace
}  // namespace sunquill::maze
