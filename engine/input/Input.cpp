/*
 * Queues what the host reports and later delivers it, oldest first, through `deliverNext`. Landing
 * adds a finger to `active_`, moves update it there and an end removes it, so a move or an end of
 * a finger that is not in the list reaches no layer. Touches go on through the dispatcher, while
 * the back key goes straight to its own listeners.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Layer.h"

namespace engine {
namespace {

// Keeps a finger that has left the window within reach of the game's arithmetic, whatever
// numbers the host sends.
Point withinReach(Point location) {
    static constexpr float kReach = 4096;
    const auto limit = [](float value) {
        // A NaN would pass through `clamp`, as its comparisons are false, so it becomes 0; an
        // infinity becomes 4096 or -4096.
        return std::isnan(value) ? 0 : std::clamp(value, -kReach, kReach);
    };
    return {limit(location.x), limit(location.y)};
}

}  // namespace

void Input::touchDown(int finger, Point location) {
    reports_.push_back({Report::Kind::down, finger, withinReach(location)});
}

void Input::touchMove(int finger, Point location) {
    const auto latest =
        std::ranges::find_if(reports_ | std::views::reverse, [&](const Report& report) {
            return report.kind != Report::Kind::backKey && report.finger == finger;
        });
    // Only the finger's latest report may be merged into: moves to 10 and then 30 leave one report
    // at 30, but a move after a new landing gets its own.
    if (latest != reports_.rend() && latest->kind == Report::Kind::move) {
        latest->location = withinReach(location);
    } else {
        reports_.push_back({Report::Kind::move, finger, withinReach(location)});
    }
}

void Input::touchUp(int finger, Point location) {
    reports_.push_back({Report::Kind::up, finger, withinReach(location)});
}

void Input::touchCancel(int finger) { reports_.push_back({Report::Kind::cancel, finger}); }

void Input::backKey() { reports_.push_back({Report::Kind::backKey}); }

bool Input::deliverNext() {
    if (reports_.empty()) return false;
    // Copied and removed before delivery, as a handler may call `discard` or add reports.
    const Report report = reports_.front();
    reports_.erase(reports_.begin());
    switch (report.kind) {
        case Report::Kind::down: deliverDown(report); break;
        case Report::Kind::move: deliverMoves(report); break;
        case Report::Kind::up:
        case Report::Kind::cancel: deliverEnd(report); break;
        case Report::Kind::backKey: deliverBackKey(); break;
    }
    return true;
}

void Input::discard() {
    reports_.clear();
    active_.clear();
    dispatcher_.forgetGestures();
}

void Input::cancelGestures() {
    reports_.clear();
    while (!active_.empty()) deliverEnd({Report::Kind::cancel, active_.back().finger});
}

std::vector<Touch>::iterator Input::findActive(int finger) {
    return std::ranges::find(active_, finger, &Touch::finger);
}

void Input::deliverDown(const Report& report) {
    // A finger that lands twice has been lifted without the host telling us.
    deliverEnd({Report::Kind::cancel, report.finger});
    if (!multiTouch_ && !active_.empty()) return;
    const Touch touch{report.finger, report.location, report.location};
    active_.push_back(touch);
    dispatcher_.began(touch);
}

// Fingers that moved together are delivered together, which is what a pinch needs.
void Input::deliverMoves(const Report& first) {
    std::vector<Touch> moved;
    const auto take = [&](const Report& report) {
        const auto touch = findActive(report.finger);
        if (touch == active_.end()) return;
        touch->previousLocation = std::exchange(touch->location, report.location);
        moved.push_back(*touch);
    };
    take(first);
    // Takes the unbroken run of moves at the front; a landing, an end or a back key stops it, so
    // the order among them holds.
    while (!reports_.empty() && reports_.front().kind == Report::Kind::move) {
        take(reports_.front());
        reports_.erase(reports_.begin());
    }
    if (!moved.empty()) dispatcher_.moved(moved);
}

void Input::deliverEnd(const Report& report) {
    const auto found = findActive(report.finger);
    if (found == active_.end()) return;
    // Off the list before the dispatcher is told, so a handler that reads `activeTouches` no
    // longer sees the finger.
    const Touch last = *found;
    active_.erase(found);
    if (report.kind == Report::Kind::up) {
        dispatcher_.ended({last.finger, report.location, last.location});
    } else {
        dispatcher_.cancelled(last);
    }
}

void Input::deliverBackKey() {
    for (Layer* const layer : std::vector(backKeyListeners_)) {
        // The handler of an earlier listener may have removed this one, and its pointer may then
        // be dangling.
        if (std::ranges::count(backKeyListeners_, layer) > 0) layer->keyBackClicked();
    }
}

}  // namespace engine
