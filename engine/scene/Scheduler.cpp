/*
 * Runs the per-frame updates first and then the timers, each in the order of asking. Cancelling
 * only blanks an entry, because a callback may cancel while `advance` is walking the lists by
 * index; the blanks are swept out once both loops are done. Nodes are held by plain pointer, so
 * each must cancel its entries before it dies, as the node's destructor does.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::add(Node& node, Callback callback, double delay, std::optional<double> interval) {
    for (Timer& timer : timers_) {
        if (!timer.is(node, callback)) continue;
        if (timer.interval && interval) timer.interval = interval;
        return;
    }
    // A negative delay becomes 0, which is due at the next advance on stage.
    timers_.push_back({&node, callback, std::fmax(delay, 0), interval});
}

void Scheduler::remove(const Node& node, Callback callback) {
    for (Timer& timer : timers_) {
        if (timer.is(node, callback)) timer.node = nullptr;
    }
}

void Scheduler::removeAll(const Node& node) {
    for (Timer& timer : timers_) {
        if (timer.node == &node) timer.node = nullptr;
    }
}

bool Scheduler::contains(const Node& node, Callback callback) const {
    return std::ranges::any_of(timers_,
                               [&](const Timer& timer) { return timer.is(node, callback); });
}

void Scheduler::addUpdate(Node& node) { updated_.push_back(&node); }

void Scheduler::removeUpdate(const Node& node) { std::ranges::replace(updated_, &node, nullptr); }

void Scheduler::advance(double seconds) {
    // What a callback asks for meanwhile lies beyond these counts and starts next frame.
    const std::size_t updateCount = updated_.size();
    const std::size_t timerCount = timers_.size();

    for (std::size_t index = 0; index < updateCount; ++index) {
        Node* const node = updated_[index];
        // Being dismissed is not tested here, so such a node goes on being updated while its
        // timers rest.
        if (node && node->isOnStage()) node->update(static_cast<float>(seconds));
    }
    for (std::size_t index = 0; index < timerCount; ++index) advanceTimer(index, seconds);

    std::erase(updated_, nullptr);
    std::erase_if(timers_, [](const Timer& timer) { return !timer.node; });
}

// Works by index, since a callback may add timers and so move the list.
void Scheduler::advanceTimer(std::size_t index, double seconds) {
    const auto isRunning = [&] {
        const Node* const node = timers_[index].node;
        return node && node->isOnStage() && !node->isDismissed();
    };
    if (!isRunning()) return;
    timers_[index].remaining -= seconds;

    // With interval 1, 0.5 remaining and a step of 2, the remainder goes from -1.5 to -0.5 to 0.5:
    // two calls, and no time is lost.
    while (isRunning() && timers_[index].remaining <= kTimeTolerance) {
        // Copied, and the entry settled before the call, so that the callback may grow the list,
        // cancel this timer, or ask anew for one that is spent.
        const Timer due = timers_[index];
        const bool everyFrame = due.interval && *due.interval <= kTimeTolerance;
        if (due.interval) {
            timers_[index].remaining = everyFrame ? 0 : due.remaining + *due.interval;
        } else {
            timers_[index].node = nullptr;
        }
        (due.node->*due.callback)();
        // Its remaining time is 0 again, so without this the loop would not end.
        if (everyFrame) return;
    }
}

}  // namespace engine
