// A child who knows nothing of the level, and only does what the hands and arrows show.

#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "tests/bedroom/BedroomPlayer.h"

namespace sunquill::bedroom {
namespace {

using namespace engine;
using Path = std::vector<Point>;

// These points are in the pictures' own coordinates.
constexpr Point kLargeHandTip{18, 84};
constexpr Point kSmallHandTip{8, 40};
constexpr Point kArrowTip{36, 6};

std::optional<Point> fingertip(Game& game) {
    if (const Node* const hand = game.shown("Indication_Hand.png"))
        return hand->toWorld(kLargeHandTip);
    const auto* const hand = static_cast<Sprite*>(game.shown("Indication_Hand_phase2.png"));
    if (!hand) return std::nullopt;
    const float x = hand->isFlippedX() ? hand->size().width - kSmallHandTip.x : kSmallHandTip.x;
    return hand->toWorld({x, kSmallHandTip.y});
}

// The next whole gesture of a hand, or else where one has been pointing all the while.
Path watchHand(Game& game) {
    Path path;
    bool seenFromStart = false;
    for (long frame = 0; frame < Game::framesIn(5); ++frame, game.frame()) {
        const auto tip = fingertip(game);
        if (!tip || (!path.empty() && distance(*tip, path.back()) > 20)) {
            if (seenFromStart && !path.empty()) break;
            seenFromStart = true;
            path.clear();
        }
        if (tip) path.push_back(*tip);
    }
    return path;
}

void imitate(Game& game, const Path& path) {
    game.down(path.front());
    if (const Node* const arrow = game.shown("Arrow.png")) {
        game.rub(arrow->toWorld(kArrowTip), 70);
    } else {
        for (const Point point : path) game.move(point);
    }
    game.up();
}

TEST(BedroomHints, LeadFromTheFirstHeapOfDustToTheEnd) {
    Game game;
    game.level(2);
    ASSERT_TRUE(game.tapPicture("Dessup_next.png"));
    for (int turn = 0; turn < 80 && !isBedroomComplete(game); ++turn) {
        const Path path = watchHand(game);
        if (path.empty()) {
            game.tapPicture("phase2_done-process.png");
        } else {
            imitate(game, path);
        }
    }
    EXPECT_TRUE(isBedroomComplete(game));
}

}  // namespace
}  // namespace sunquill::bedroom
