/*
 * Runs the glazing puzzle, in which each piece has three sprites: an icon in the tray, a picture
 * for the hand and a hidden target in the window. A touch on an icon sets pieceHeld, and the drag
 * moves the hand's picture until it meets its own target or the finger lifts; either way pieceHeld
 * is cleared. A repeating check and the close button both end in leave, which tells the room if
 * the window is finished.
 */
#include "Classes/repair/phase3_window_part.h"

#include <algorithm>

#include "Classes/kit/Search.h"
#include "Classes/repair/Phase3.h"
#include "Classes/shell/GoogleAnalytics.h"

namespace sunquill::repair {
namespace {

struct Pane {
    const char* glass;
    const char* icon;
};
constexpr Pane kLeft{"phase_3_leftpart0%d.png", "window__panal_left_part0%d.png"};
constexpr Pane kRight{"phase_3_window_rightpart0%d.png", "window_panel_right_part0%d.png"};

struct PieceFacts {
    Pane pane;
    int number;
    Point slot;
    Point tray;
};
// Each number completes both file names of its pane: the third entry uses "phase_3_leftpart03.png"
// for the glass and "window__panal_left_part03.png" for the icon.
constexpr std::array<PieceFacts, 6> kPieces{{
    {kLeft, 1, {357, 520}, {246, 184}},
    {kLeft, 2, {375, 370}, {475, 175}},
    {kLeft, 3, {260, 475}, {717, 178}},
    {kRight, 1, {719, 492}, {355, 175}},
    {kRight, 2, {667, 373}, {608, 178}},
    {kRight, 3, {607, 471}, {780, 177}},
}};

// The held piece is drawn a little above the touch, so the finger doesn't cover it.
constexpr Point kAboveFinger{0, 30};
constexpr int kPieceZ = 2;
constexpr int kHeldZ = 10;
constexpr int kBurstZ = 30;

}  // namespace

void phase3_window_part::init() {
    growIn(0.5f, {256, 192});
    addSprite(contentLayer, "phase_3_window_popup.png", kWindowCentre);
    addSprite(contentLayer, "phase2_panel.png", {507, 180});
    addPieces();
    addCloseButton();
    schedule(&phase3_window_part::puzzal_compet, 2);
    GoogleAnalytics::sendScreen("sunquill_phase3_window_part");
}

void phase3_window_part::addPieces() {
    // transform doesn't check the room in its target, so glassPieces must be at least as long as
    // kPieces; both hold six.
    std::ranges::transform(kPieces, glassPieces.begin(), [this](const PieceFacts& facts) {
        const std::string glass = format(facts.pane.glass, facts.number);
        const std::string icon = format(facts.pane.icon, facts.number);
        return GlassPiece{
            .slot = addSprite(contentLayer, glass, facts.slot,
                              {.z = kPieceZ, .scale = 0.5f, .visible = false}),
            .glass = addSprite(contentLayer, glass, facts.tray, {.z = kHeldZ, .visible = false}),
            .trayIcon = addSprite(contentLayer, icon, facts.tray, {.z = kPieceZ})};
    });
}

void phase3_window_part::touchesBegan(Touches touches) {
    // One piece is held at a time; a second finger can't replace it.
    if (pieceHeld) return;
    pieceHeld = firstOf(glassPieces, [&](const GlassPiece& piece) {
        // The icon of a placed piece is hidden but keeps its position, so the flag is what stops
        // it from being taken again.
        return !piece.placed && isTouched(piece.trayIcon, pointOf(touches));
    });
    if (!pieceHeld) return;
    playEffect("tap button.mp3");
    pieceHeld->glass->setVisible(true);
    pieceHeld->trayIcon->setVisible(false);
}

void phase3_window_part::touchesMoved(Touches touches) {
    if (!pieceHeld) return;
    pieceHeld->glass->setPosition(pointOf(touches) + kAboveFinger);
    // A piece goes in during the drag, as soon as it meets its slot, without waiting for the
    // finger to lift.
    if (meets(pieceHeld->glass, pieceHeld->slot)) placeHeldPiece();
}

void phase3_window_part::touchesEnded(Touches /*touches*/) {
    if (!pieceHeld) return;
    // A piece still held at this point never met its slot, so it goes back to the tray. After a
    // placement pieceHeld is already null, and the lift does nothing.
    const GlassPiece& piece = *std::exchange(pieceHeld, nullptr);
    piece.glass->setVisible(false);
    piece.glass->setPosition(piece.trayIcon->position());
    piece.trayIcon->setVisible(true);
}

void phase3_window_part::placeHeldPiece() {
    GlassPiece& piece = *std::exchange(pieceHeld, nullptr);
    piece.placed = true;
    playEffect("glass part put in window.mp3");
    phase_tool_particl(piece.slot->position());
    piece.glass->setVisible(false);
    piece.slot->setVisible(true);
    piece.slot->setScale(1);
    piece.slot->run(jump(0.5f, 10));
}

void phase3_window_part::phase_tool_particl(Point point) {
    addBurst(this, kToolBurst, point, kBurstZ);
}

bool phase3_window_part::isComplete() const {
    return std::ranges::all_of(glassPieces, &GlassPiece::placed);
}

void phase3_window_part::puzzal_compet() {
    if (isComplete()) leave();
}

void phase3_window_part::close_Action() {
    playEffect("Other button.mp3");
    leave();
}

// A finished window counts even if the view is closed before its next check.
void phase3_window_part::leave() {
    window_view_enter = false;
    shrinkAway(0.5f);
    room().phase3_TouchOn();
    if (isComplete()) room().Window_RepairAction();
}

}  // namespace sunquill::repair
