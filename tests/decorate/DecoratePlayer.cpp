/*
 * Decorates the room of level 7 by touch: pages a panel until the wanted button is in view, taps
 * it and waits for the list or the flying copy to settle. chooseItem() looks in whichever list is
 * open, so openCategory() for the same category has to come first, as in playDecorate().
 */
#include "tests/decorate/DecoratePlayer.h"

#include <gtest/gtest.h>

#include "engine/core/Text.h"

namespace sunquill::decorate {
namespace {

using namespace engine;

constexpr float kBetweenPanelsX = 880;
constexpr double kListSeconds = 1.1;
constexpr double kFlightSeconds = 0.6;

Node* reach(Game& game, Panel panel, const std::string& picture) {
    // Forward first and then back, so the starting page does not matter.
    for (const char* const arrow : {"Phase7_next.png", "Phase7_back.png"}) {
        if (Node* const button = game.pageTo(picture, arrowOf(game, panel, arrow))) return button;
    }
    return nullptr;
}

}  // namespace

Node* arrowOf(Game& game, Panel panel, const std::string& picture) {
    for (Node* const arrow : game.allShown(picture)) {
        // True when both sides agree: left of the line for items, not left of it for categories.
        if ((centreOf(*arrow).x < kBetweenPanelsX) == (panel == Panel::items)) return arrow;
    }
    return nullptr;
}

Node* reachCategory(Game& game, int category) {
    return reach(game, Panel::categories, format("Phase7_button%d.png", category));
}

Node* reachItem(Game& game, int category, int variant) {
    return reach(
        game, Panel::items,
        std::string("Phase7_Pannel_") + kItemNames.at(category - 1) + format("0%d.png", variant));
}

void openCategory(Game& game, int category, Point offCentre) {
    const Node* const button = reachCategory(game, category);
    ASSERT_TRUE(button) << "category " << category;
    game.tap(centreOf(*button) + offCentre);
    game.wait(kListSeconds);
}

void chooseItem(Game& game, int category, int variant, Point offCentre) {
    const Node* const item = reachItem(game, category, variant);
    ASSERT_TRUE(item) << "category " << category << ", variant " << variant;
    // Taken before the tap, so that earlier sparkles do not count.
    const auto before = game.now();
    game.tap(centreOf(*item) + offCentre);
    game.wait(kFlightSeconds);
    ASSERT_EQ(game.soundCount("sparkle for objects.mp3", before), 1)
        << "category " << category << ", variant " << variant;
}

void playDecorate(Game& game) {
    game.wait(kListSeconds);  // whatever is sliding or flying comes to rest
    for (int category = 1; category <= std::ssize(kItemNames); ++category) {
        ASSERT_NO_FATAL_FAILURE(openCategory(game, category));
        // Stays within 1 to 8. At frame 700, category 3 gives (100 + 3) % 8 = 7 and so variant 8.
        const int variant = 1 + static_cast<int>((game.frameCount() / 7 + category) % 8);
        ASSERT_NO_FATAL_FAILURE(chooseItem(game, category, variant));
    }
}

}  // namespace sunquill::decorate
