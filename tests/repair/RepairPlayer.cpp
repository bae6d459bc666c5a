/*
 * Plays level 3 by touch, either one task at a time for the tests or from start to end with
 * playRepair. The tasks done with a tool go through takeTool, which leaves the finger down on
 * success, so whoever calls it has to lift it. playRepair looks at the screen on every turn: it
 * deals with an open view first, then stops if the level is celebrating, and otherwise starts the
 * next task whose button is not dimmed.
 */
#include "tests/repair/RepairPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sunquill::repair {
namespace {

// An arrow centred on {400, 300} points at {425, 275}.
constexpr Point kArrowTip{25, -25};
constexpr int kMostRubs = 60;

Node* gauge(Game& game, int look) { return game.shown(format("Phase3_Ac_Popup%d.png", look)); }

}  // namespace

// True means that the tool is in the hand with the finger still down, which the arrow's appearance
// shows. On false the finger is up again.
bool takeTool(Game& game, ToolNumber number, Point offCentre) {
    // One that has been left lying about goes back at a tap.
    game.tapPicture("Phase3_Use_Tool?.png");

    const int tag = static_cast<int>(number);
    // The strip is paged back for tools 1 to 3 and forward for the rest, so the search heads for
    // the side where the button is.
    const Node* const button = game.pageTo(format("Phaase3_btnTool%d.png", tag),
                                           tag <= 3 ? "Phase7_back.png" : "Phase7_next.png");
    if (!button) return false;
    game.down(centreOf(*button) + offCentre);
    if (game.shown("Arrow.png")) return true;
    game.up();
    return false;
}

void followArrow(Game& game) {
    if (const Node* const arrow = game.shown("Arrow.png")) game.slide(centreOf(*arrow) + kArrowTip);
}

void useTool(Game& game, ToolNumber number, std::optional<Point> place) {
    if (!takeTool(game, number)) return;
    place ? game.slide(*place) : followArrow(game);
    game.up();
    game.wait(2.6);
}

void plasterCracks(Game& game) {
    if (!takeTool(game, ToolNumber::plaster)) return;
    // The places are noted before any rubbing, because the arrows may go as the cracks are filled.
    std::vector<Point> spots;
    for (const Node* const arrow : game.allShown("Arrow.png")) {
        spots.push_back(centreOf(*arrow) + kArrowTip);
    }
    for (const Point spot : spots) {
        game.slide(spot);
        // The finger goes back and forth between 0 and 6 above the spot, as holding still would
        // give no movement to rub with.
        for (int rub = 0; rub < kMostRubs; ++rub) game.move(spot + Point{0, rub % 2 * 6.0f});
    }
    game.up();
    game.wait(1.2);
}

void fillGas(Game& game) {
    if (!takeTool(game, ToolNumber::gas)) return;
    followArrow(game);
    // The finger is lifted as soon as the gauge has its second look. If that does not come within
    // 2 s, it is lifted anyway and the next turn can try again.
    std::ignore = game.waitUntil([&] { return gauge(game, 2); }, 2);
    game.up();
}

// The ends are where the sparks are, and so are the view's invisible handles, left before right.
void joinWires(Game& game) {
    const auto ends = game.findAll("close.png");
    // Ends are taken in pairs, 0 with 1 and 2 with 3, and an odd one at the end is left out.
    for (std::size_t left = 0; left + 1 < ends.size(); left += 2) {
        game.drag({centreOf(*ends[left]), centreOf(*ends[left + 1])});
    }
    game.wait(1);
}

// A piece's place is where its hidden picture stands above the tray.
void fitGlass(Game& game, std::size_t pieces) {
    auto icons = game.allShown("window_*_part0?.png");
    icons.resize(std::min(pieces, icons.size()));
    for (const Node* const icon : icons) {
        game.down(centreOf(*icon));
        const auto held = game.allShown("phase_3_*part0?.png");
        // The last one shown is the piece in the hand, and the first node with the same picture
        // marks its place.
        if (!held.empty()) game.slide(centreOf(*game.find(pictureOf(*held.back()))));
        game.up();
    }
}

void choosePicture(Game& game, int number) {
    game.tapNode(game.pageTo(format("pahse_3_pic0%d.png", number), "phase3_right_btn.png"));
    game.wait(2);
}

namespace {

constexpr int kMostTurns = 40;

void colourPicture(Game& game) {
    for (const Point spot : {Point{230, 650}, {503, 481}, {600, 310}}) {
        game.tap(spot);
        game.wait(0.7);
    }
    game.tapPicture("done-process.png");
}

bool playOpenView(Game& game) {
    // The preview comes first because the page's done button still shows beneath it and would be
    // taken for the open view.
    if (game.shown("paint_view_bg.png")) {
        game.tapNode(game.allShown("phase3_close.png").back());
    } else if (game.tapPicture("pahse_3_pic0*.png")) {
        game.wait(1);
    } else if (game.shown("done-process.png")) {
        colourPicture(game);
    } else if (game.shown("phase3_wire_popup-back.png")) {
        joinWires(game);
    } else if (game.shown("phase_3_window_popup.png")) {
        fitGlass(game);
    } else {
        return false;
    }
    return true;
}

// A tool's button is dimmed once its task is done.
bool isWanted(Game& game, ToolNumber number) {
    // The photo is judged by the broken frame on the wall and not by its button.
    if (number == ToolNumber::photo) return game.shown("Phase3_01photo-frame-broken.png");
    return game.find(format("Phaase3_btnTool%d.png", static_cast<int>(number)))->opacity() ==
           kOpaque;
}

void chooseWallpaper(Game& game) {
    if (!game.tapPicture("Phase3_Pannel_wall02.png")) return;
    game.wait(1.2);
    game.tapPicture("Phase1_done.png");
}

// Starts at most one task, so that the next turn can first deal with a view that it opens.
void mendSomething(Game& game) {
    using enum ToolNumber;
    if (isWanted(game, gas)) return fillGas(game);
    if (isWanted(game, plaster)) {
        plasterCracks(game);
        return chooseWallpaper(game);
    }
    for (const ToolNumber number : {hammer, wire, glass, photo}) {
        if (isWanted(game, number)) return useTool(game, number);
    }
}

// The next-level button turns upside down as it pulses.
bool isCelebrating(Game& game) {
    return std::ranges::any_of(game.findAll("Setting_back.png"),
                               [](const Node* button) { return button->scaleY() < 0; });
}

}  // namespace

void playRepair(Game& game) {
    for (int turn = 0; turn < kMostTurns; ++turn) {
        game.wait(1.1);
        if (playOpenView(game)) continue;
        // A tool still lying about has to be put back before the level counts as finished, which
        // the next line does.
        if (isCelebrating(game) && !game.shown("Phase3_Use_Tool?.png")) return;
        game.tapPicture("Phase3_Use_Tool?.png");
        mendSomething(game);
    }
    ADD_FAILURE() << "level 3 could not be finished";
}

}  // namespace sunquill::repair
