/*
 * Plays the first aid level by touch, choosing each gesture from what the screen shows. The main
 * loop looks at the scene every quarter of a second, makes at most one move and ends when the
 * closing voice is heard. It keeps no record of progress, which is why it can take over a visit at
 * any stage. Carrying a tool is one unbroken press, and what appears after the finger goes down
 * decides how it moves.
 */
#include "tests/firstaid/FirstAidPlayer.h"

#include <gtest/gtest.h>

#include "Classes/firstaid/Phase8.h"

namespace sunquill::firstaid {
namespace {

constexpr Point kChairSeat{620, 300};
constexpr const char* kTray = "phase3_tray.png";
constexpr const char* kScannerScreen = "phase3_xray_use02.png";
constexpr int kMostLooks = 400;

// A picture that lies about in the room, and is not stuck on the patient.
Node* shownInRoom(Game& game, const std::string& picture) {
    for (Node* const node : game.allShown(picture)) {
        if (node->parent() == game.layer<Phase8>()) return node;
    }
    return nullptr;
}

bool isOnOffer(const Node* tool) { return tool && tool->opacity() == kOpaque; }

void fetchChild(Game& game, Point offCentre) {
    const std::optional<Rect> doorway = shownBox(*game.shown("[Pp]h*8_door0?.png"));
    const Point belly{patientOf(game)->position().x, doorway->centre().y};
    game.drag({belly + offCentre, kChairSeat});
}

// With the tweezers in hand.
void pullThorns(Game& game) {
    const auto pinching = [&] { return game.shown("phase3_tweezers_use.png") != nullptr; };
    // The arrow is followed only while no thorn is held. Each round must both grip a thorn and
    // lose it over the tray; if either fails the loop ends, since it would otherwise repeat the
    // same slide for ever.
    while (pinching() || followArrow(game)) {
        if (!pinching() || !game.waitForPicture(kTray, 1)) return;
        game.slide(centreOf(*game.shown(kTray)) - Point{0, 10});
        if (pinching()) return;
    }
}

// With the scanner in hand: to and fro over the room, until the voice announces the fracture.
void sweepScanner(Game& game) {
    const Game::Moment start = game.now();
    // Seventeen rows, from 740 down to 260, each crossed from 520 to 800. Only announcements since
    // the start count, so one made for an earlier patient does not cut the sweep short.
    for (float y = 740; y > 250; y -= 30) {
        for (const float x : {520.f, 800.f}) {
            game.slide({x, y});
            if (game.soundCount("A AW THERE IS A FRACTURE .mp3", start) > 0) return;
        }
    }
}

// Takes hold of the thing, and goes wherever it is shown to belong.
void carry(Game& game, const Node* thing, Point offCentre) {
    game.down(centreOf(*thing) + offCentre);
    // This can be asked only after the press, because lifting the scanner is what brings its
    // screen up.
    if (game.shown(kScannerScreen)) {
        sweepScanner(game);
    } else if (pictureOf(*thing) == "phase3_tweezers.png") {
        pullThorns(game);
    } else {
        followArrow(game);
    }
    game.up();
}

// Does the one thing that the scene asks for just now, if there is one.
void takeStep(Game& game, Slot first, Point offCentre) {
    const Slot second = first == Slot::upper ? Slot::lower : Slot::upper;
    // Right of 900 the child is not yet seated. Beyond the window's edge it cannot be touched, so
    // nothing is done until a later look.
    if (patientOf(game)->position().x > 900) {
        if (patientOf(game)->position().x < kWindowSize.width) fetchChild(game, offCentre);
    } else if (const Node* const syringe = game.shown("phase3_syringe04.png")) {
        game.drag({centreOf(*syringe) + offCentre, centreOf(*game.shown("phase3_tube_stand_*"))});
    } else if (game.shown("phase3_tube_stand_ani*") && game.shown("Indication_Hand_phase2.png")) {
        game.tap(centreOf(*game.shown("phase3_testtube_body.png")) + offCentre);
    } else if (const Node* const cast = shownInRoom(game, "pahse8_cast.png")) {
        // Things already out in the room come before the slots, so a treatment under way is
        // finished before another tool is taken.
        carry(game, cast, offCentre);
    } else if (const Node* const scanner = game.shown(kScannerScreen)) {
        if (game.find("phase3_xray_panel.png")->opacity() == kOpaque) {
            game.down(shownBox(*scanner)->centre());
            sweepScanner(game);
            game.up();
        }
    } else if (isOnOffer(toolIn(game, first))) {
        useTool(game, first, offCentre);
    } else if (isOnOffer(toolIn(game, second))) {
        useTool(game, second, offCentre);
    }
}

}  // namespace

Node* patientOf(Game& game) {
    for (const Ref<Node>& child : game.layer<Phase8>()->children()) {
        if (dynamic_cast<SkeletonAnimation*>(child.get())) return child.get();
    }
    return nullptr;
}

Node* toolIn(Game& game, Slot slot) {
    const Node* const panel = game.shown("phase8_panel.png");
    if (!panel) return nullptr;
    const Point well = centreOf(*panel) + Point{15, slot == Slot::upper ? 88.f : -88.f};
    Node* frontmost = nullptr;
    for (Node* const node : game.allShown("phase3_*")) {
        // A tool being dragged is more than 10 from its well and does not count. Where several
        // pictures lie in one well, the last listed wins.
        if (distance(centreOf(*node), well) < 10) frontmost = node;
    }
    return frontmost;
}

void seatPatient(Game& game) {
    ASSERT_TRUE(game.waitForPicture("Indication_Hand_phase2.png", 3));
    fetchChild(game, {});
    ASSERT_TRUE(game.waitForPicture("phase8_panel.png", 3));
}

bool followArrow(Game& game) {
    const Node* const arrow = game.shown("Arrow.png");
    // The tip is 6 above the middle of the arrow's lower edge in its own coordinates, so the point
    // stays right when the arrow is turned.
    if (arrow) game.slide(arrow->toWorld({arrow->size().width / 2, 6}));
    return arrow != nullptr;
}

void useTool(Game& game, Slot slot, Point offCentre) {
    const Node* const tool = toolIn(game, slot);
    ASSERT_NE(tool, nullptr);
    carry(game, tool, offCentre);
}

void treatPatient(Game& game, Slot first, Point offCentre) {
    // Counting from here ignores the closing voice of a patient who is already leaving, so the
    // loop carries on with the next one.
    const Game::Moment start = game.now();
    for (int look = 0; look < kMostLooks; ++look) {
        if (game.soundCount(kClosingVoice, start) > 0) return;
        takeStep(game, first, offCentre);
        game.wait(0.25);
    }
    FAIL() << "the patient could not be treated";
}

void playFirstAid(Game& game) { treatPatient(game, Slot::upper); }

}  // namespace sunquill::firstaid
