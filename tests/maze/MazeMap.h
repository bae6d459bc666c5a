#pragma once

#include <vector>

#include "tests/support/Game.h"

namespace sunquill::maze {

// The running round as a child sees it: the boy, the door, and the boxes of all the walls and
// furniture, whether or not the game would let him through them. Places are the boy's centre.
class MazeMap {
public:
    explicit MazeMap(Game& game);

    // Whether he, made wider and taller by `margin`, is on the screen and clear of everything.
    bool isClear(engine::Point place, float margin = 0) const;
    bool isClear(engine::Point from, engine::Point to, float margin = 0) const;

    // The corners of a way from where he stands to the front of the door, clear by `margin`.
    // Empty when there is none.
    std::vector<engine::Point> wayToDoor(float margin) const;

    engine::Rect boy;
    engine::Rect door;  // both leaves
    std::vector<engine::Node*> solids;

private:
    std::vector<engine::Point> straightened(const std::vector<engine::Point>& steps,
                                            float margin) const;

    std::vector<engine::Rect> boxes_;
};

}  // namespace sunquill::maze
