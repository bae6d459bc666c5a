/*
 * Plays the hotel desk level by working out from the visible pictures what is wanted, then making
 * the one touch or drag that answers it. Each turn asks taskInSight for the task, acts on it and
 * waits a second, so nothing is remembered between turns. The public loops repeat such turns until
 * a task appears or the guest holds the key card, and give up at the turn limit. A whole round is
 * those loops run guest after guest until the desk stays empty.
 */
#include "tests/checkin/CheckInPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/LevelSteps.h"

namespace sunquill::checkin {
namespace {

using namespace engine;

constexpr int kMostTurns = 120;  // for one guest; a turn is a touch or a wait, and takes a second
constexpr Point kOffCentre{6, -5};  // a child's aim is not exact

// Takes the thing near its middle, and carries it to the middle of the goal.
void carry(Game& game, const Node* thing, const Node* goal) {
    constexpr Point kAboveFinger{0, 50};
    // A carried thing rides 50 above the finger, so the finger stops 50 below the goal: for a goal
    // centred at y 300 it ends at y 250.
    game.drag({centreOf(*thing) + kOffCentre, centreOf(*goal) - kAboveFinger});
}

Node* bagToLoad(Game& game) {
    const Node* const trolley = game.shown("phase_6_trolly_up.png");
    if (!trolley || game.shown("phase_6_card_hand.png")) return nullptr;
    for (Node* const bag : game.allShown("phase_6_bag0?.png")) {
        // A bag that touches the trolley counts as loaded, so this returns the first one still
        // standing apart, or null when none is left.
        if (!worldBox(*bag).intersects(worldBox(*trolley))) return bag;
    }
    return nullptr;
}

bool isCardInTray(Game& game) {
    const Node* const card = game.shown("phase_6_card01.png");
    // While the card covers the middle of the printer it is still coming out. Only when its box
    // has left that point can it be taken.
    return card && !worldBox(*card).contains(centreOf(*game.find("phase_6_card_printer_up01.png")));
}

void sign(Game& game) {
    const Node* const accept = game.shown("phase_6_right_button.png");
    // The button is fully opaque only once there is a signature to accept. Until then the turn
    // goes into scribbling, and a later turn presses it.
    if (accept->opacity() == kOpaque) {
        game.tap(centreOf(*accept) + kOffCentre);
    } else {
        scribble(game);
    }
}

void takeTurn(Game& game) {
    // The cases use their pictures without checking for null, relying on taskInSight having just
    // found what the task needs.
    switch (taskInSight(game)) {
        case Task::none: break;
        case Task::luggage: carry(game, bagToLoad(game), game.find("phase_6_trolly_up.png")); break;
        case Task::passport:
            carry(game, game.find("phase_6_passport_close.png"),
                  game.find("phase_6_scener_close.png"));
            break;
        case Task::wish: game.tap(centreOf(*wishedOption(game)) + kOffCentre); break;
        case Task::signature: sign(game); break;
        case Task::keyCard:
            carry(game, game.find("phase_6_card01.png"), game.find("phase_6_passport_hand.png"));
            break;
    }
    game.wait(1);
}

bool guestHasKeyCard(Game& game) { return game.find("phase_6_card_hand.png")->isVisible(); }

}  // namespace

Task taskInSight(Game& game) {
    // The order decides when several things are in sight: bags come before the passport, and the
    // key card is considered only when nothing else is wanted.
    if (bagToLoad(game)) return Task::luggage;
    // An open scanner means that the passport has been dealt with, so it is not carried there a
    // second time.
    if (game.shown("phase_6_passport_close.png") && !game.shown("phase_6_scener_open.png")) {
        return Task::passport;
    }
    if (wishedOption(game)) return Task::wish;
    if (game.shown("phase_6_right_button.png")) return Task::signature;
    return isCardInTray(game) ? Task::keyCard : Task::none;
}

std::vector<Node*> optionsInSight(Game& game) {
    for (const char* const picture :
         {"phase_6_room.png", "phase_6_bed0?.png", "phase_6_smoking_?.png", "phase_6_food0?.png"}) {
        std::vector<Node*> options = game.allShown(picture);
        if (!options.empty()) return options;
    }
    return {};
}

Node* wishedOption(Game& game) {
    const Node* const wish = game.shown("hint_*[1-3].png");
    if (!wish) return nullptr;
    const std::string picture = pictureOf(*wish);
    // The digit before the dot gives the option's place, counted from 1: a name ending in "2.png"
    // gives '2' - '1' = 1, the second option. The search pattern ensures that the digit is 1 to 3.
    const auto index = static_cast<std::size_t>(picture[picture.find('.') - 1] - '1');
    const std::vector<Node*> options = optionsInSight(game);
    // The bubble may show before its options do. The check then gives null, and taskInSight goes
    // on to the other tasks.
    return index < options.size() ? options[index] : nullptr;
}

void scribble(Game& game, float rise) {
    const Point middle = centreOf(*game.find("phase_6_sign_bg.png")) + Point{0, rise - 12};
    game.drag({middle + Point{-80, -6}, middle + Point{-40, 6}, middle + Point{0, -6},
               middle + Point{40, 6}, middle + Point{80, -6}});
}

bool playUntil(Game& game, Task task) {
    return takeTurnsUntil(game, takeTurn, kMostTurns, [&] { return taskInSight(game) == task; });
}

bool serveGuest(Game& game) {
    return takeTurnsUntil(game, takeTurn, kMostTurns, [&] { return guestHasKeyCard(game); });
}

void playCheckIn(Game& game) {
    constexpr int kGuestsInRound = 6;
    for (int guest = 0; guest < kGuestsInRound; ++guest) {
        ASSERT_TRUE(serveGuest(game)) << "stuck at " << game.time() << " s";
        // The card disappearing within 5 s means that another guest has come. If it stays, the
        // desk is empty and the round is over, so six is an upper limit and not a required number.
        const bool nextGuestCame = game.waitUntil([&] { return !guestHasKeyCard(game); }, 5);
        if (!nextGuestCame) return;
    }
    ADD_FAILURE() << "a seventh guest has come";
}

}  // namespace sunquill::checkin
