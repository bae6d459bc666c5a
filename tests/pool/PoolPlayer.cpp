#include "tests/pool/PoolPlayer.h"

#include <gtest/gtest.h>

#include "Classes/shell/SettingPanel.h"
#include "tests/support/LevelSteps.h"

namespace sunquill::pool {
namespace {

constexpr int kMostSteps = 80;
constexpr float kBelowTheChildren = 280;

// Drags the first thing that shows onto the place that belongs to it: the two patterns find as
// many nodes, in the same order, or else there is one place for all.
bool dragToPlace(Game& game, const std::string& things, const std::string& places) {
    const std::vector<Node*> allThings = game.findAll(things);
    const std::vector<Node*> allPlaces = game.findAll(places);
    for (std::size_t i = 0; i < allThings.size(); ++i) {
        const Node* const place = allPlaces[i % allPlaces.size()];
        if (isShown(place) && game.dragNode(allThings[i], {centreOf(*place)})) return true;
    }
    return false;
}

bool useDesignPanel(Game& game) {
    if (!game.shown("Phase1_done.png")) return false;
    game.wait(2);
    if (game.tapPicture("Pannel_umbrella*") || game.tapPicture("Phase1_pannel_towel*")) {
        game.wait(1.5);
    }
    game.tapPicture("Phase1_done.png");
    return true;
}

bool serveKid(Game& game) {
    if (!game.shown(kSprayIcon)) return false;
    for (const char* const icon : {kSprayIcon, kDrinkIcon, kTowelIcon}) {
        game.wait(6);  // whoever drinks has finished
        carryToKid(game, icon, 1);
    }
    game.wait(1);
    useDesignPanel(game);
    game.wait(5);
    return true;
}

// With all four open, a tap on any of them brings back the panel and its done button.
void tapUmbrella(Game& game) {
    if (!game.tapPicture("Phase1_umbrella[.0]*")) game.tapPicture("Phase1_move_umbrella*");
}

void playUntil(Game& game, const std::function<bool()>& isDone) {
    EXPECT_TRUE(takeTurnsUntil(game, playPoolStep, kMostSteps, isDone))
        << "the pool area is stuck at " << game.time() << " s";
}

}  // namespace

void carryToKid(Game& game, const std::string& icon, std::size_t kid) {
    const Point chair = centreOf(*game.findAll("Phase1_chair.png").at(kid));
    game.dragPicture(icon, {{chair.x, kBelowTheChildren}, chair + Point{0, 40}});
}

void playPoolStep(Game& game) {
    const bool acted = useDesignPanel(game) ||
                       dragToPlace(game, "Phase1_garbage0?.png", "Phase1_dustbean-front.png") ||
                       dragToPlace(game, "Phase1_towel0?.png", "Phase1_basket-front.png") ||
                       dragToPlace(game, "Phase1_chair.png", "Phase1_chair-hint.png") ||
                       dragToPlace(game, "Phase1_pannel_toy0?.png", "Phase1_toy0?-hint.png") ||
                       serveKid(game);
    if (!acted) tapUmbrella(game);
    game.wait(1.3);
}

bool isPoolComplete(Game& game) { return game.layer<SettingPanel>()->nextLevelItem->scaleY() != 1; }

void playPool(Game& game) {
    playUntil(game, [&] { return isPoolComplete(game); });
}

void playPoolUntil(Game& game, const std::string& picture) {
    playUntil(game, [&] { return game.shown(picture) != nullptr; });
}

}  // namespace sunquill::pool
