/*
 * Plays the bedroom level by looking for pictures on the screen and answering them with touches. A
 * step offers the turn to a row of helpers, and the first one that reports true ends it; a short
 * wait follows. The helpers keep no state of their own but read the scene afresh, so play can be
 * taken up from the middle of the level. The public loops repeat the step until their condition
 * holds, and fail the running test if the step limit comes first.
 */
#include "tests/bedroom/BedroomPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/support/LevelSteps.h"

namespace sunquill::bedroom {
namespace {

constexpr int kMostSteps = 300;

// Nobody hits the very middle.
Point nearMiddleOf(Game& game, const Node& node) {
    constexpr std::array<Point, 4> kSlips{{{8, 0}, {0, 8}, {-8, 0}, {0, -8}}};
    // The number of events so far picks the slip, so the aim varies but the same sequence of
    // touches repeats it. After 5 events the index is 1, and the point is shifted by {0, 8}.
    return centreOf(node) + kSlips[game.events().size() % kSlips.size()];
}

bool tapIfShown(Game& game, const std::string& picture) {
    const Node* const node = game.shown(picture);
    if (node) game.tap(nearMiddleOf(game, *node));
    return node != nullptr;
}

bool carry(Game& game, const Node* thing, const Node* target, int rubs = 0) {
    // If either end is missing, no touch is sent, and the false result lets a caller go on to its
    // next possibility.
    if (!thing || !target) return false;
    const Point to = centreOf(*target);
    game.down(nearMiddleOf(game, *thing));
    game.slide(to);
    game.rub(to, rubs);
    game.up();
    return true;
}

bool carry(Game& game, const std::string& thing, const std::string& target, int rubs = 0) {
    return carry(game, game.shown(thing), game.shown(target), rubs);
}

// The first such thing that the room boy holds, or else the first that lies in the room.
enum class Where { inHisHand, inTheRoom };
const Node* shownAt(Game& game, const std::string& picture, Where where) {
    for (const Node* const node : game.allShown(picture)) {
        // Both comparisons must agree. A tool centred at x 147 gives true and matches only
        // inHisHand; one at x 500 gives false and matches only inTheRoom.
        if ((centreOf(*node).x < 200) == (where == Where::inHisHand)) return node;
    }
    return nullptr;
}

bool dressUp(Game& game) {
    if (!game.shown("Dessup_next.png")) return false;
    constexpr std::array<std::array<const char*, 2>, 3> kChoices{{
        {"phase2_panel_dress-selected.png", "phase2_dress01.png"},
        {"phase2_panel_arron.png", "phase2_aron-front02.png"},
        {"phase2_panel_shoes-selected.png", "phase2_shoes02.png"},
    }};
    for (const auto& tabAndItem : kChoices) {
        for (const char* const picture : tabAndItem) {
            // A list needs about a second after opening before it takes taps, so the wait comes
            // before the item as well as before the tab.
            game.wait(1.3);
            tapIfShown(game, picture);
        }
    }
    game.wait(1);
    tapIfShown(game, "Dessup_next.png");
    game.wait(1);
    return true;
}

bool makeTheBed(Game& game) {
    const Node* const sheet = game.shown("phase2_popup01.png");
    if (!sheet) return false;
    const Point middle = centreOf(*sheet);
    for (const Node* const pillow : game.allShown("phase2_pillow0?.png")) {
        const Point from = nearMiddleOf(game, *pillow);
        // A pillow this high counts as placed. With the sheet centred at y 400, one at 487 is
        // dragged to about 597, and the next step skips it because 597 is above 520.
        if (from.y > middle.y + 120) continue;
        game.drag({from, from + Point{0, 110}});
        return true;
    }
    // Reached only when no low pillow is left: one stroke down across the middle of the sheet.
    game.drag({middle + Point{0, 60}, middle - Point{0, 120}});
    return true;
}

bool solvePuzzle(Game& game) {
    const Node* const tray = game.shown("phase2_panel.png");
    for (int number = 1; tray && number <= 4; ++number) {
        const Node* const piece =
            game.shown(format(number < 4 ? "*_tool0%d_puzzal.png" : "*_tool0%d.png", number));
        // A piece whose centre has left the tray is taken as placed, so each call moves the
        // lowest-numbered piece still in it.
        if (piece && worldBox(*tray).contains(centreOf(*piece))) {
            return carry(game, piece, game.shown(format("*_tool0%d-hint.png", number)));
        }
    }
    return false;
}

bool cleanTheBasin(Game& game) {
    if (!game.shown("bath_popup.png")) return false;
    // The order is litter, then towel, then puzzle, and a later job is tried only when the earlier
    // one lacks its tool or its target. The result is true even if nothing could be moved, which
    // keeps the room's tools untouched while the popup is open.
    if (!carry(game, "phase2_img_tool0[123].png", "phase2_img_dustbean-front.png") &&
        !carry(game, "phase2_img_towel-button.png", "phase2_img_dirt0?.png", 40)) {
        solvePuzzle(game);
    }
    return true;
}

bool chooseALook(Game& game) {
    if (!game.shown("phase2_done-process.png")) return false;
    game.wait(1);
    if (!tapIfShown(game, "phase2_img_bed02.png")) tapIfShown(game, "*_gift02.png");
    game.wait(1);
    return tapIfShown(game, "phase2_done-process.png");
}

bool useTheOfferedTool(Game& game) {
    struct Chore {
        const char* tool;
        const char* target;
        int rubs = 0;
    };
    constexpr std::array<Chore, 7> kChores{{
        {"phase2_dust-remover.png", "phase2_img_other_dust0?.png"},
        {"phase2_dust-remover.png", "phase2_img_dust05.png"},
        {"phase2_tool-on-hand.png", "phase2_img_bed.png"},
        {"phase2_tool-hand.png", "phase2_tool03-dust.png", 70},
        {"phase2_tool-hand_tool4.png", "phase2_img_dust0[1-4].png", 40},
        {"phase2_tool-after-used.png", "phase2_img_dust0[1-4].png", 40},
        {"phase2_img_useing_gift01.png", "phase2_img_bed.png"},
    }};
    // Stops at the first chore whose tool is in the hand and whose target is in the room, so at
    // most one is done in a step.
    return std::ranges::any_of(kChores, [&](const Chore& chore) {
        return carry(game, shownAt(game, chore.tool, Where::inHisHand),
                     shownAt(game, chore.target, Where::inTheRoom), chore.rubs);
    });
}

// With nothing else to do, a hand on the right is pointing at the basin.
bool openTheBasin(Game& game) {
    const Node* const hand = game.shown("Indication_Hand_phase2.png");
    if (!hand || centreOf(*hand).x < 900) return false;
    game.tap(centreOf(*hand) - Point{0, 60});
    return true;
}

void playUntil(Game& game, const std::function<bool()>& reached) {
    EXPECT_TRUE(takeTurnsUntil(game, playBedroomStep, kMostSteps, reached))
        << "level 2 is at a dead end";
}

}  // namespace

void playBedroomStep(Game& game) {
    // Order matters here. The dressing screen and the popups come before the room's tools, and the
    // basin is last because its hand only counts when the other helpers found nothing to do.
    for (const auto attempt :
         {dressUp, cleanTheBasin, makeTheBed, chooseALook, useTheOfferedTool, openTheBasin}) {
        if (attempt(game)) break;
    }
    game.wait(0.6);
}

bool isBedroomComplete(Game& game) {
    return game.shown("phase2_img_bed.png") && isNextLevelPulsing(game);
}

void playBedroom(Game& game) {
    playUntil(game, [&] { return isBedroomComplete(game); });
}

void playBedroomUntil(Game& game, const std::string& picture) {
    playUntil(game, [&] { return game.shown(picture) != nullptr; });
}

}  // namespace sunquill::bedroom
