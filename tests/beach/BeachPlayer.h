#pragma once

#include <vector>

#include "Classes/beach/ToolId.h"
#include "tests/support/Game.h"

namespace sunquill::beach {

// Dresses six children in a row by touches alone, from wherever the level stands.
void playBeach(Game& game);

const char* shelfPicture(ToolId tool);

// The moves that the play is made of. Each looks at the scene and touches it, as a child would.
class BeachPlayer {
public:
    explicit BeachPlayer(Game& game) : game_(game) {}

    // The tools whose icons are in the thought bubble, and not on their way out.
    std::vector<ToolId> wishes();
    [[nodiscard]] bool waitForWishes();

    // Grants every wish, and waits for the next child. False when none comes.
    [[nodiscard]] bool dressChild();
    [[nodiscard]] bool waitForNextChild(double seconds);

    // Puts a finger on the tool, a little off its middle. False when it is not on its shelf.
    bool pick(ToolId tool);
    bool isOnShelf(ToolId tool);
    // Slides the finger to the arrow that is showing, if there is one.
    bool followArrow();
    // Picks the tool and does with it whatever the arrows ask, until the finger is lifted.
    void give(ToolId tool);

private:
    void takeTurn();
    bool followTapHand();
    bool chooseDesign();
    void rub();
    int sceneCount() const;

    Game& game_;
};

}  // namespace sunquill::beach
