#pragma once

#include "Classes/kit/Engine.h"

namespace sunquill {

// The base of the menus on sliding strips, which tell a tap from a sideways drag.
class TapOnlyMenu : public Menu {
public:
    using Menu::Menu;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

protected:
    // Whether the finger, lifted at `endedX`, went less than `limit` the way it last moved.
    bool isTap(float endedX, float limit) const;
    bool lastMoveEndedAtStart() const { return movedX == beganX; }

private:
    float beganX = 0;
    float movedX = 0;  // of the last move seen, which may belong to an earlier touch
};

}  // namespace sunquill
