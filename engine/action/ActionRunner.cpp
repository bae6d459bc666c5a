#include "engine/action/ActionRunner.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::add(Node& node, Action action) {
    entries_.push_back(std::make_unique<Entry>(Entry{std::move(action), {node}}));
}

void ActionRunner::stopAll(Node& node) {
    for (const auto& entry : entries_) {
        if (entry->run.stopped || &entry->run.node != &node) continue;
        entry->run.stopped = true;
        if (entry->started) entry->action->stop(node);
    }
}

int ActionRunner::countFor(const Node& node) const {
    return static_cast<int>(std::ranges::count_if(entries_, [&](const auto& entry) {
        return !entry->run.stopped && &entry->run.node == &node;
    }));
}

void ActionRunner::advance(double seconds) {
    // What a callback runs meanwhile lies beyond `count` and takes its first step next frame.
    for (std::size_t index = 0, count = entries_.size(); index < count; ++index) {
        Entry& entry = *entries_[index];
        if (entry.run.stopped || !entry.run.node.isOnStage()) continue;
        if (!std::exchange(entry.started, true)) entry.action->start(entry.run.node);
        if (entry.action->advance(entry.run, seconds)) entry.run.stopped = true;
    }
    releaseStopped();
}

void ActionRunner::releaseStopped() {
    // An action may hold the last reference to a node, whose destructor comes back here.
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : entries_) {
        if (entry->run.stopped) ended.push_back(std::move(entry));
    }
    std::erase(entries_, nullptr);
}

}  // namespace engine
