#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// The verbs of the scene graph:
//
//     cloud->run(forever(delay(wait), show(), moveTo(40, {1100, y}), hide(), place(start)));
//
// Each starts from where the node is when its turn comes, and ends exactly on its target.

namespace engine {

// Where two moves overlap, the one that started later steers; the other only keeps its time.
Action moveTo(float seconds, Point target, Ease ease = Ease::linear);
inline Action place(Point target) { return moveTo(0, target); }

// Jumps in place: an offset on top of whatever else moves or places the node.
Action jump(float seconds, float height, int jumps = 1);
Action jumpTo(float seconds, Point target, float height, int jumps = 1);

Action scaleTo(float seconds, float x, float y, Ease ease = Ease::linear);
inline Action scaleTo(float seconds, float scale, Ease ease = Ease::linear) {
    return scaleTo(seconds, scale, scale, ease);
}
Action scaleBy(float seconds, float factor, Ease ease = Ease::linear);

// Takes no short cut: rotating to 3600 is ten turns.
Action rotateTo(float seconds, float degrees, Ease ease = Ease::linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::linear);

Action fadeIn(float seconds);   // from clear to solid
Action fadeOut(float seconds);  // from solid to clear
Action fadeTo(float seconds, Opacity opacity);

Action show();
Action hide();
// Hides the node for the first half of each blink, on top of whatever else shows or hides it.
Action blink(float seconds, int times);

// Shows the pictures on a sprite in turn, and leaves the last one showing.
Action animate(const std::vector<std::string>& pictures, float secondsPerPicture);

Action delay(float seconds);

// The callback may stop actions, cancel timers, remove its node or replace the scene. Once the
// node has been dismissed, it is not called.
Action call(std::function<void()> callback);
template <class T>
Action call(T* object, void (T::*method)()) {
    return call([object, method] { (object->*method)(); });
}

Action sequence(std::vector<Action> actions);
// All at once, for as long as the longest takes.
Action together(std::vector<Action> actions);

template <std::same_as<Action>... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... More>
Action sequence(Action first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}

template <std::same_as<Action>... More>
Action together(Action first, More... more) {
    return together(listOf(std::move(first), std::move(more)...));
}

// A body of no length makes one pass a frame.
Action repeat(std::uint64_t times, Action body);

template <std::same_as<Action>... More>
Action repeat(std::uint64_t times, Action first, Action second, More... more) {
    return repeat(times, sequence(std::move(first), std::move(second), std::move(more)...));
}

template <std::same_as<Action>... Actions>
Action forever(Actions... actions) {
    return repeat(UINT64_MAX, std::move(actions)...);
}

}  // namespace engine
