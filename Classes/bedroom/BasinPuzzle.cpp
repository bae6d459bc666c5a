// At the basin, last: four things go from a tray onto their shadows.

#include "Classes/bedroom/phase2_bad_room_view.h"

namespace sunquill::bedroom {
namespace {

constexpr float kTrayAwayX = -6000;
constexpr int kLyingZ = 20;

// `shadow` is where the outline is drawn and `target` where the piece comes to rest; in the last
// row they differ by one point.
struct PieceFacts {
    const char* picture;
    const char* shadowPicture;
    const char* voice;
    Point onTray, shadow, target;
    Point hintFrom, hintTo;
    int carriedZ;
    float hopHeight;
};

// clang-format off
constexpr std::array<PieceFacts, 4> kPieces{{
    // picture                       shadowPicture                 voice            onTray      shadow      target      hintFrom    hintTo      z   hop
    {"phase2_img_tool01_puzzal.png", "phase2_img_tool01-hint.png", "GREAT .mp3",    {349, 115}, {330, 283}, {330, 283}, {376, 109}, {344, 263}, 30, 40},
    {"phase2_img_tool02_puzzal.png", "phase2_img_tool02-hint.png", "BEAUTIFUL.mp3", {508, 121}, {768, 529}, {768, 529}, {529, 106}, {774, 506}, 30, 40},
    {"phase2_img_tool03_puzzal.png", "phase2_img_tool03-hint.png", "PERFECT .mp3",  {667, 119}, {274, 537}, {274, 537}, {657, 112}, {266, 514}, 30, 40},
    {"phase2_img_tool04.png",        "phase2_img_tool04-hint.png", "PERFECT .mp3",  {794, 127}, {704, 278}, {703, 277}, {791, 123}, {697, 270}, 20, 50},
}};
// clang-format on

}  // namespace

// Shadows and pieces are filled in the order of kPieces, so one index serves all three. dragPiece
// relies on this to compare a piece with its own shadow only.
void phase2_bad_room_view::addPuzzle() {
    for (std::size_t index = 0; const PieceFacts& piece : kPieces) {
        puzzleShadows[index++] =
            addSprite(bathLayer, piece.shadowPicture, piece.shadow, {.visible = false});
    }
    puzzlePanel = addSprite(bathLayer, "phase2_panel.png", {kTrayAwayX, 120});
    for (std::size_t index = 0; const PieceFacts& piece : kPieces) {
        puzzlePieces[index++] = {
            addSprite(bathLayer, piece.picture, {kTrayAwayX, piece.onTray.y}, {.scale = 0.9f})};
    }
}

// The pieces are not children of the tray, so each gets its own move of the same length to arrive
// together with it.
void phase2_bad_room_view::puzzal_view_start() {
    for (Sprite* const shadow : puzzleShadows) shadow->setVisible(true);
    puzzlePanel->run(moveTo(1, {567, 120}));
    for (std::size_t index = 0; const PieceFacts& piece : kPieces) {
        puzzlePieces[index++].sprite->run(moveTo(1, piece.onTray));
    }
    scheduleOnce(&Bedroom::hint_puzzal_in_baht_fist, 4);
}

void phase2_bad_room_view::pickUpPiece() {
    if (heldPiece) return;
    heldPiece = touchedThing(puzzlePieces);
    if (!heldPiece) return;
    hidePuzzleHint();
    playEffect("tap button.mp3");
}

void phase2_bad_room_view::dragPiece() {
    if (!heldPiece) return;
    Sprite* const piece = puzzlePieces[*heldPiece].sprite;
    carry(piece, kAboveFinger);
    piece->setZOrder(kPieces[*heldPiece].carriedZ);
    hidePuzzleHint();
    // Whichever hint is due next is cancelled, or the hand would come back while the piece is
    // being dragged.
    for (const auto hint : kPuzzleHints) unschedule(hint);
    // heldPiece is emptied before the piece is placed. The finger is still down, and its release
    // would otherwise return the piece to the tray.
    if (meets(piece, puzzleShadows[*heldPiece])) placePiece(*std::exchange(heldPiece, {}));
}

void phase2_bad_room_view::releasePiece() {
    if (!heldPiece) return;
    const std::size_t index = *std::exchange(heldPiece, {});
    puzzlePieces[index].sprite->setZOrder(kLyingZ);
    puzzlePieces[index].sprite->setPosition(kPieces[index].onTray);
    // The cancelled round starts again from the first hint, which passes over pieces already in
    // place.
    scheduleOnce(&Bedroom::hint_puzzal_in_baht_fist, 6);
}

void phase2_bad_room_view::placePiece(std::size_t index) {
    const PieceFacts& facts = kPieces[index];
    Sprite* const piece = puzzlePieces[index].sprite;
    puzzlePieces[index].done = true;
    playEffect(facts.voice);
    settingPanel->ShowSettingPanel();
    piece->stopAllActions();  // it may have been snatched from the arriving tray
    piece->setZOrder(kLyingZ);
    showAt(piece, facts.target);
    // Hop and tilt take 0.5 + 0.7 + 0.7 = 1.9 seconds, just within the 2 seconds asked for below
    // before lest_tools_work.
    piece->run(jump(0.5f, facts.hopHeight), rotateTo(0.7f, -30), rotateTo(0.7f, 0));
    prtical_done_event(facts.target);
    playEffect("object put in shadow.mp3");
    scheduleOnce(&Bedroom::hint_puzzal_in_baht_fist, 1);
    scheduleOnce(&Bedroom::lest_tools_work, 2);
}

// Shows this piece's way, unless it is in place, and hands over to the next.
void phase2_bad_room_view::hintPiece(std::size_t index) {
    hidePuzzleHint();
    if (allDone(puzzlePieces)) return;
    // The modulo leads from the last hint back to the first.
    const auto next = kPuzzleHints[(index + 1) % kPuzzleHints.size()];
    // A placed piece passes the turn on without a wait. The check above ends the round once all
    // are placed, so it cannot go on forever.
    if (puzzlePieces[index].done) return scheduleOnce(next, 0);

    constexpr float kSeconds = 1.5f;
    showAt(puzzleHintHand, kPieces[index].hintFrom, 0.5f);
    puzzleHintHand->run(moveTo(kSeconds, kPieces[index].hintTo));
    scheduleOnce(next, kSeconds);
}

void phase2_bad_room_view::hidePuzzleHint() { vanish(puzzleHintHand); }

// Asked for after every placed piece, but acts only when none is left. The finished state answers
// neither branch of tapBasin, so the popup cannot be opened again.
void phase2_bad_room_view::lest_tools_work() {
    if (!allDone(puzzlePieces)) return;
    basinState = BasinState::finished;
    shrinkBathLayer();
    offerGift();
}

}  // namespace sunquill::bedroom
