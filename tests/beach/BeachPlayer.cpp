/*
 * Plays the level by looking for pictures on the screen and touching them. A child is dressed in
 * turns: each turn deals with an open design panel first, then with the hand at the tap, and
 * otherwise gives the first tool wished for. Progress is read from the host messages that announce
 * a new scene, so a child counts as dressed once their number has grown.
 */
#include "tests/beach/BeachPlayer.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Text.h"

namespace sunquill::beach {
namespace {

using engine::Node;
using engine::Point;

constexpr int kChildCount = 6;
// Bounds the play, so that a level that gets stuck fails the test and doesn't hang it.
constexpr int kTurnsPerChild = 40;
constexpr Point kClumsiness{8, -8};
constexpr Point kHandToFingertip{-64, -22};

// In the order of the icons.
constexpr std::array<const char*, kToolCount> kShelfPictures{
    "Ph4_tube03.png", "Ph4_cap-used.png", "Ph4_bucket.png",     "Ph4_spray.png",
    "Ph4_gun.png",    "Ph4_tube01.png",   "Ph4_basketball.png", "Ph4_towel.png",
    "Ph4_mask.png",   "Ph4_flipper.png",  "Ph4_tube02.png"};

}  // namespace

// Tool numbers start at 1 and the table at 0. A number outside the table throws.
const char* shelfPicture(ToolId tool) { return kShelfPictures.at(static_cast<int>(tool) - 1); }

void playBeach(Game& game) {
    BeachPlayer player(game);
    for (int child = 1; child <= kChildCount; ++child) {
        ASSERT_TRUE(player.dressChild()) << "child " << child << " never left";
    }
}

std::vector<ToolId> BeachPlayer::wishes() {
    std::vector<ToolId> tools;
    for (int number = 1; number <= kToolCount; ++number) {
        const Node* const icon = game_.shown(engine::format("Ph4_Hint_Tool%d.png", number));
        if (icon && !icon->hasActions()) tools.push_back(static_cast<ToolId>(number));
    }
    return tools;
}

bool BeachPlayer::waitForWishes() {
    return game_.waitUntil([this] { return !wishes().empty(); }, 4);
}

bool BeachPlayer::dressChild() {
    const int scene = sceneCount();
    // The message may arrive during the turn or in the wait after it, so the count is compared in
    // both places.
    for (int turn = 0; turn < kTurnsPerChild && sceneCount() == scene; ++turn) {
        takeTurn();
        if (sceneCount() == scene && waitForNextChild(1.2)) break;
    }
    return sceneCount() > scene;
}

bool BeachPlayer::waitForNextChild(double seconds) {
    const int scene = sceneCount();
    const bool came = game_.waitUntil([&] { return sceneCount() > scene; }, seconds);
    if (came) game_.frame();
    return came;
}

bool BeachPlayer::isOnShelf(ToolId tool) {
    const Node* const node = game_.shown(shelfPicture(tool));
    return node && node->scaleX() == 1;
}

bool BeachPlayer::pick(ToolId tool) {
    if (!isOnShelf(tool)) return false;
    game_.down(centreOf(*game_.shown(shelfPicture(tool))) + kClumsiness);
    return true;
}

bool BeachPlayer::followArrow() {
    const Node* const arrow = game_.shown("Arrow.png");
    if (arrow) game_.slide(centreOf(*arrow));
    return arrow != nullptr;
}

void BeachPlayer::give(ToolId tool) {
    if (!pick(tool)) return;
    // The finger is still down here, so the rubbing belongs to the same touch as the pick.
    if (followArrow() && tool == ToolId::spray) rub();
    // A tube that stays in sight is on the pump, and gets a second arrow when it is full.
    game_.wait(0.3);
    if (game_.shown("Ph4_Air_tube*.png") && game_.waitForPicture("Arrow.png", 3)) followArrow();
    game_.up();
}

void BeachPlayer::takeTurn() {
    if (chooseDesign() || followTapHand()) return;
    if (const std::vector<ToolId> open = wishes(); !open.empty()) give(open.front());
}

// While the gun stands under the tap, a hand points first at the tap and then at the gun.
bool BeachPlayer::followTapHand() {
    const std::string handPicture = "Indication_Hand_phase2.png";
    if (!game_.shown("Ph4_UsedTool1.png")) return false;
    const auto atItsStart = [&] {
        const Node* const hand = game_.shown(handPicture);
        return hand && hand->position().x < 335;
    };
    if (!game_.waitUntil(atItsStart, 3)) return false;

    const Node* const hand = game_.shown(handPicture);
    // Pressing at the fingertip serves both stages: with no arrow in sight it is a plain tap, and
    // with one the gun is carried to it.
    game_.down(hand->toWorld(hand->size().centre() + kHandToFingertip));
    followArrow();
    game_.up();
    return true;
}

bool BeachPlayer::chooseDesign() {
    const Node* const panel = game_.shown("Phase1_panel.png");
    // While its parent has actions the panel may still be moving, so it is left for a later turn.
    if (!panel || panel->parent()->hasActions()) return false;
    const std::vector<Node*> designs = game_.allShown("Pannel_*.png");
    if (!designs.empty()) game_.tapNode(designs[designs.size() / 2]);
    game_.wait(1.2);
    return game_.tapPicture("Phase1_done.png");
}

void BeachPlayer::rub() {
    for (int stroke = 0; stroke < 2; ++stroke) {
        game_.slide({520, 250});
        game_.slide({520, 450});
    }
}

// Earlier scenes stay in the count, so only the difference between two readings tells anything.
int BeachPlayer::sceneCount() const { return game_.hostCount("sendScreen sunquill_Phase4"); }

}  // namespace sunquill::beach
