#pragma once

#include <optional>
#include <vector>

namespace engine {

class Node;

// The timers of every node: at most one for each pair of node and member function. Nodes are its
// only users.
class Scheduler {
public:
    using Callback = void (Node::*)();

    // A timer without an interval fires once. One that is pending keeps its remaining time and
    // whether it repeats; a repeating one takes the new interval.
    void add(Node& node, Callback callback, double delay, std::optional<double> interval);
    void remove(const Node& node, Callback callback);
    void removeAll(const Node& node);
    bool contains(const Node& node, Callback callback) const;

    // Calls to `Node::update`, which come before the frame's timers.
    void addUpdate(Node& node);
    void removeUpdate(const Node& node);

    void advance(double seconds);

private:
    struct Timer {
        Node* node;  // null once cancelled or spent
        Callback callback;
        double remaining;
        std::optional<double> interval;

        bool is(const Node& owner, Callback function) const {
            return node == &owner && callback == function;
        }
    };

    void advanceTimer(std::size_t index, double seconds);

    // Both are in the order of asking, and are compacted only between frames.
    std::vector<Node*> updated_;
    std::vector<Timer> timers_;
};

}  // namespace engine
