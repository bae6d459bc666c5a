#pragma once

#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

// Steps the actions of every node, in the order in which they were run. Nodes are its only users.
class ActionRunner {
public:
    void add(Node& node, Action action);

    // Tells each of the node's running actions to stop, and forgets them all.
    void stopAll(Node& node);

    int countFor(const Node& node) const;

    void advance(double seconds);

    // Lets go of the actions that are over, and of what they hold. Not for use during `advance`.
    void releaseStopped();

private:
    struct Entry {
        Action action;
        ActionRun run;
        bool started = false;
    };

    // Entries stay in place, marked as stopped, until the frame's steps are over.
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
