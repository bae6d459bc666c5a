#pragma once

#include <array>

#include "Classes/repair/RepairView.h"

namespace sunquill::repair {

// The view in which the window is glazed: six pieces go from a tray to their places.
class phase3_window_part : public Screen<phase3_window_part, RepairView> {
public:
    void init();
    bool isOpen() const { return window_view_enter; }
    void close_Action() override;

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    struct GlassPiece {
        Sprite* slot = nullptr;   // the piece in its place; until then its hidden target
        Sprite* glass = nullptr;  // the piece in the hand
        Sprite* trayIcon = nullptr;
        bool placed = false;
    };

    void addPieces();
    void placeHeldPiece();
    void phase_tool_particl(Point point);  // the burst of a placed piece
    void puzzal_compet();                  // finishes the view once every piece is in
    bool isComplete() const;
    void leave();

    std::array<GlassPiece, 6> glassPieces;
    GlassPiece* pieceHeld = nullptr;
    bool window_view_enter = true;  // neither closed nor finished
};

}  // namespace sunquill::repair
