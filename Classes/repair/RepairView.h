#pragma once

#include "Classes/kit/Nodes.h"
#include "Classes/kit/Screen.h"

namespace sunquill::repair {

class Phase3;

// What the three views over the room have in common. Their parent is the level.
class RepairView : public Layer {
public:
    // The close button, or the back key.
    virtual void close_Action() = 0;

protected:
    Phase3& room() const;

    // Where the event's first finger is, in the view's coordinates.
    Point pointOf(Touches touches) const { return toLocal(touches.front().location); }

    // Adds `contentLayer`, which grows from nothing, with the shade that dims the room in it.
    void growIn(float seconds, Point shadePosition);
    void addCloseButton();
    // From now on the view takes no touch.
    void shrinkAway(float seconds);

    Layer* contentLayer = nullptr;
    Button closeButton;
};

}  // namespace sunquill::repair
