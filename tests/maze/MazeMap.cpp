/*
 * Reads the boxes of the running round once and plans on them. wayToDoor() searches a grid of
 * places for the boy's centre, asking isClear() about each, and straightened() then drops the
 * steps that a straight line can replace. The boxes are copies, so a map is good only for the
 * round and the moment in which it was built.
 */
#include "tests/maze/MazeMap.h"

#include <algorithm>
#include <map>
#include <queue>

namespace sunquill::maze {

using namespace engine;

namespace {

// These are patterns for picture names. A solid whose picture matches none of them is missing from
// the map, and ways would be planned straight through it.
constexpr std::array kSolidPictures{"phase5_bg-ipad0.png", "phase5_bg-ipad0[23]*",
                                    "phase5_part?.png", "*level0*", "new6.png"};

constexpr float kStep = 4;
constexpr std::array<Point, 4> kSteps{{{-kStep, 0}, {0, -kStep}, {0, kStep}, {kStep, 0}}};

// How near his side must come to the door for him to stand in front of it.
constexpr float kDoorstep = 44;

}  // namespace

MazeMap::MazeMap(Game& game) : boy(worldBox(*game.shown("character.png"))) {
    const Rect lower = worldBox(*game.find("phase5_R-door.png"));
    const Rect upper = worldBox(*game.find("phase5_L-door.png"));
    door = {lower.x, lower.y, upper.right() - lower.x, upper.top() - lower.y};

    for (const char* const picture : kSolidPictures) {
        for (Node* const solid : game.allShown(picture)) {
            solids.push_back(solid);
            boxes_.push_back(worldBox(*solid));
        }
    }
}

bool MazeMap::isClear(Point place, float margin) const {
    // The margin is shared between opposite sides: 30 leaves 15 px on each.
    const Rect box = Rect::around(place, {boy.width + margin, boy.height + margin});
    return kWindowRect.contains({box.x, box.y}) && kWindowRect.contains({box.right(), box.top()}) &&
           std::ranges::none_of(boxes_, [&](const Rect& solid) { return solid.intersects(box); });
}

bool MazeMap::isClear(Point from, Point to, float margin) const {
    const float length = distance(from, to);
    // One place is tested per pixel of the line. When both ends are the same the loop does not
    // run, so nothing is divided by zero, and the end is tested separately below.
    for (float gone = 0; gone < length; ++gone) {
        if (!isClear(lerp(from, to, gone / length), margin)) return false;
    }
    return isClear(to, margin);
}

// A breadth-first search over a grid that has his place as one of its points.
std::vector<Point> MazeMap::wayToDoor(float margin) const {
    const Point start = boy.centre();
    if (!isClear(start, margin)) return {};
    const Rect goal{door.x, door.y, door.width + kDoorstep + boy.width / 2, door.height};

    // Remembers for each place the one it was first reached from. Keys are compared exactly, which
    // works because steps of 4 from a start on whole or half pixels give the same floats by
    // whichever way they come.
    std::map<std::pair<float, float>, Point> cameFrom{{{start.x, start.y}, start}};
    for (std::queue<Point> open({start}); !open.empty(); open.pop()) {
        const Point place = open.front();
        if (goal.contains(place)) {
            std::vector<Point> steps{place};
            while (steps.back() != start) {
                steps.push_back(cameFrom.at({steps.back().x, steps.back().y}));
            }
            std::ranges::reverse(steps);
            return straightened(steps, margin);
        }
        for (const Point step : kSteps) {
            const Point next = place + step;
            // Blocked places are turned down before they are recorded. A place already in the map
            // keeps its first, shortest link and is not queued again.
            if (isClear(next, margin) && cameFrom.try_emplace({next.x, next.y}, place).second) {
                open.push(next);
            }
        }
    }
    return {};
}

std::vector<Point> MazeMap::straightened(const std::vector<Point>& steps, float margin) const {
    std::vector<Point> corners{steps.front()};
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // Goes on until a step can no longer be seen from the last corner, then makes the step
        // before it the next corner. If steps 1 to 6 are clear from step 0 and step 7 is not, step
        // 6 is kept.
        if (!isClear(corners.back(), steps[i], margin)) corners.push_back(steps[i - 1]);
    }
    corners.push_back(steps.back());
    return corners;
}

}  // namespace sunquill::maze
