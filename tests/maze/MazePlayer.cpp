/*
 * Plays the maze through touches, for the tests to share. takeBoy() leaves the finger down on him,
 * leadBoy() slides it through places given for his centre, and the caller lifts it; solveRound()
 * does all three along a way from MazeMap. playMaze() repeats that for as long as another round
 * follows.
 */
#include "tests/maze/MazePlayer.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "tests/maze/MazeMap.h"

namespace sunquill::maze {

using namespace engine;

namespace {

constexpr Point kFingerFromBoy{0, -20};
constexpr double kPatienceSeconds = 10;

// The guide has his picture too, but is translucent.
const Node* boyInSight(Game& game) {
    for (const Node* const figure : game.allShown("character.png")) {
        if (figure->opacity() == kOpaque) return figure;
    }
    return nullptr;
}

}  // namespace

bool takeBoy(Game& game, Point offCentre) {
    const double giveUp = game.time() + kPatienceSeconds;
    while (game.time() < giveUp) {
        const Node* const boy = boyInSight(game);
        if (!boy) return false;
        // The sound of being grabbed is the only proof that the press took him. Until it is heard
        // after this moment, the finger is lifted and he is looked up again, as he may have moved
        // or gone.
        const Game::Moment before = game.now();
        game.down(centreOf(*boy) + offCentre);
        if (game.soundCount("key tap button.mp3", before) > 0) return true;
        game.up();
    }
    ADD_FAILURE() << "The room boy cannot be taken";
    return false;
}

void leadBoy(Game& game, const std::vector<Point>& places) {
    for (const Point place : places) game.slide(place + kFingerFromBoy);
}

void solveRound(Game& game) {
    if (!takeBoy(game)) return;
    // Built only once he is held, since the search starts from where he is at this moment.
    const std::vector<Point> way = MazeMap(game).wayToDoor(kMargin);
    const Game::Moment before = game.now();
    leadBoy(game, way);
    game.up();
    EXPECT_EQ(game.soundCount("sliding door close.mp3", before), 1) << "The door did not open";
}

bool awaitNextRound(Game& game) {
    // Waits first for the change of scene to begin and then for it to end. Asking only for the end
    // would succeed at once, before the change had started.
    return game.waitUntil([&] { return director().isChangingScene(); }, 5) &&
           game.waitUntil([&] { return !director().isChangingScene(); }, 2);
}

void playMaze(Game& game) {
    do {
        solveRound(game);
    } while (awaitNextRound(game));
}

}  // namespace sunquill::maze
