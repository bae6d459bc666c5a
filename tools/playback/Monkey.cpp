/*
 * Plays weighted random gestures on a Playback until a given frame count is reached. A gesture
 * picks its places, lands a finger, sweeps it in steps and lifts or cancels it, while the Playback
 * runs the frames and remembers which fingers are down. The random numbers come from a generator
 * held by reference, so a run repeats from a seed only if the draws keep their number and order.
 */
#include "tools/playback/Monkey.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/Director.h"

namespace playback {

using namespace engine;

namespace {

// What any gesture needs for its downs and ups. Its moves stop when no more than this is left.
constexpr long kSpareFrames = 5;
// In design pixels, for the longer side. A larger node is not aimed at, though its children still
// may be.
constexpr float kLargestThing = 400;
constexpr Size kRubArea{160, 160};

void collectThings(const Node& node, std::vector<Rect>& things) {
    // Leaves out the children too, whatever their own visibility.
    if (!node.isVisible()) return;
    const Rect box = node.worldTransform().apply(Rect::at({}, node.size()));
    const float extent = std::max(box.width, box.height);
    if (extent > 0 && extent <= kLargestThing && kWindowRect.contains(box.centre())) {
        things.push_back(box);
    }
    for (const Ref<Node>& child : node.children()) collectThings(*child, things);
}

}  // namespace

void Monkey::play() {
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    // The percentages must add up to 100, or the walk below could run past the end. A roll of 70
    // loses 35 and then 30, and the 5 left is under 12, so it rubs.
    constexpr std::array<Habit, 7> kHabits{{
        {35, &Monkey::tap},
        {30, &Monkey::drag},
        {12, &Monkey::rub},
        {8, &Monkey::useTwoFingers},
        {6, &Monkey::cancelDrag},
        {1, &Monkey::pressBack},
        {8, &Monkey::rest},
    }};

    while (hasTime()) {
        auto habit = kHabits.begin();
        for (int roll = below(100); roll >= habit->percent; ++habit) roll -= habit->percent;
        (this->*habit->act)();
    }
    while (game_.frameCount() < lastFrame_) game_.frame();
}

void Monkey::tap() {
    land(0);
    // Up to 3 more frames. With one each for down and up that makes 5, which is what kSpareFrames
    // has to cover.
    for (int held = below(4); held > 0; --held) game_.frame();
    game_.up();
}

void Monkey::drag() {
    const Point from = land(0);
    const Point to = pickPlace();
    sweep(from, to, 2 + below(30), 0);
    game_.up();
}

// Carries whatever it has grabbed somewhere, and scrubs there.
void Monkey::rub() {
    Point finger = land(0);
    const Rect area = Rect::around(pickPlace(), kRubArea);
    for (int strokes = 4 + below(16); strokes > 0; --strokes) {
        // Each stroke starts where the last one was bound, so the path has no jumps.
        const Point from = std::exchange(finger, pickIn(area));
        sweep(from, finger, 6, 0);
    }
    game_.up();
}

void Monkey::useTwoFingers() {
    const std::array<Point, 2> starts{land(0), land(1)};
    // Either finger may go first; the other stays where it landed until the first has been lifted.
    const int first = below(2);
    const int second = 1 - first;
    sweep(starts[first], pickPlace(), 8, first);
    game_.up(first);
    sweep(starts[second], pickPlace(), 8, second);
    game_.up(second);
}

void Monkey::cancelDrag() {
    const Point from = land(0);
    const Point to = pickPlace();
    // May be 0 frames, which cancels the touch right after it lands.
    sweep(from, to, below(12), 0);
    game_.cancel();
}

void Monkey::pressBack() {
    if (options_.backKey) game_.back();
}

void Monkey::rest() {
    for (int left = below(90); left > 0 && hasTime(); --left) game_.frame();
}

// Puts a finger down somewhere, unless the place that it picks is forbidden.
Point Monkey::land(int finger) {
    const Point place = pickPlace();
    // A forbidden place costs no frame. It is still returned, and the moves that follow then pass
    // frames without touching anything, as the Playback ignores a finger that is not down.
    if (mayTouch(place)) game_.down(place, finger);
    return place;
}

void Monkey::sweep(Point from, Point to, int frames, int finger) {
    for (int step = 1; step <= frames && hasTime(); ++step) {
        // The last step lands exactly on the target: 4 frames give 0.25, 0.5, 0.75 and 1.
        // Forbidden places on the way are skipped, and take no frame.
        const Point place = lerp(from, to, static_cast<float>(step) / static_cast<float>(frames));
        if (mayTouch(place)) game_.move(place, finger);
    }
}

Point Monkey::pickPlace() {
    std::vector<Rect> things;
    if (const Scene* const scene = director().runningScene(); scene && below(2) == 0) {
        collectThings(*scene, things);
    }
    return pickIn(things.empty() ? kWindowRect : things[below(things.size())]);
}

Point Monkey::pickIn(const Rect& area) {
    constexpr int kSteps = 1024;
    // From 0 to 1 with both ends included, in steps of 1/1024.
    const auto fraction = [this] { return static_cast<float>(below(kSteps + 1)) / kSteps; };
    // The braces fix the order of the two draws, x before y.
    return {area.x + area.width * fraction(), area.y + area.height * fraction()};
}

bool Monkey::mayTouch(Point place) const {
    return kWindowRect.contains(place) &&
           std::ranges::none_of(options_.keepOut,
                                [&](const Rect& area) { return area.contains(place); });
}

bool Monkey::hasTime() const { return game_.frameCount() + kSpareFrames < lastFrame_; }

}  // namespace playback
