// The actions that are made of other actions, and the ones that only wait or call.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class Delay final : public CopyableStep<Delay, IntervalStep> {
public:
    using CopyableStep::CopyableStep;
};

class Call final : public CopyableStep<Call> {
public:
    explicit Call(std::function<void()> callback) : callback_(std::move(callback)) {}

    // A call takes no time, so the whole of `seconds` is left for what follows. It finishes even
    // when the callback is skipped.
    std::optional<double> advance(ActionRun& run, double seconds) override {
        if (!run.node.isDismissed()) callback_();
        return seconds;
    }

private:
    std::function<void()> callback_;
};

// A part of a composite, which knows whether it is under way. It starts at its first step, so a
// part that is never reached is neither started nor told to stop.
class Branch {
public:
    explicit Branch(Action action) : action_(std::move(action)) {}

    // Starts the part if it is not under way, and marks it as over once it reports time left. The
    // next call then starts it afresh, which is how a repeated body begins each pass.
    std::optional<double> advance(ActionRun& run, double seconds) {
        if (!std::exchange(underWay_, true)) action_->start(run.node);
        const auto left = action_->advance(run, seconds);
        if (left) underWay_ = false;
        return left;
    }

    // The mark is cleared before the part is told, so a second stop does nothing.
    void stop(Node& node) {
        if (std::exchange(underWay_, false)) action_->stop(node);
    }

private:
    Action action_;
    bool underWay_ = false;
};

class Group : public Step {
public:
    explicit Group(std::vector<Action> actions) {
        branches.reserve(actions.size());
        for (Action& action : actions) branches.emplace_back(std::move(action));
    }

    // Can go to every branch alike, because those that are not under way ignore it.
    void stop(Node& node) override {
        for (Branch& branch : branches) branch.stop(node);
    }

protected:
    std::vector<Branch> branches;
};

class Sequence final : public CopyableStep<Sequence, Group> {
public:
    using CopyableStep::CopyableStep;

    void start(Node& /*node*/) override { current_ = 0; }

    // Passes the time left by one part on to the next, so several short parts can finish in one
    // frame. With 0.05 seconds, a part of 0.02 leaves 0.03 for its successor.
    std::optional<double> advance(ActionRun& run, double seconds) override {
        for (; current_ < branches.size(); ++current_) {
            const auto left = branches[current_].advance(run, seconds);
            // A callback may have stopped the action although its own part has finished; the parts
            // after it must not start then.
            if (!left || run.stopped) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

private:
    std::size_t current_ = 0;
};

class Together final : public CopyableStep<Together, Group> {
public:
    using CopyableStep::CopyableStep;

    // Also sizes the list, so it has to run before `advance` indexes it, and again before each new
    // pass.
    void start(Node& /*node*/) override { finished_.assign(branches.size(), false); }

    std::optional<double> advance(ActionRun& run, double seconds) override {
        double leastLeft = seconds;
        bool allFinished = true;
        for (std::size_t index = 0; index < branches.size(); ++index) {
            if (finished_[index]) continue;
            const auto left = branches[index].advance(run, seconds);
            if (run.stopped) return std::nullopt;
            finished_[index] = left.has_value();
            allFinished = allFinished && left;
            // The longest part decides what is left: in a frame of 0.5 seconds, parts of 0.2 and
            // 0.4 leave 0.3 and 0.1, so 0.1 is passed on. A part still running counts as 0.
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        return allFinished ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<bool> finished_;
};

class Repeat final : public CopyableStep<Repeat> {
public:
    Repeat(std::uint64_t times, Action body) : times_(times), body_(std::move(body)) {}

    void start(Node& /*node*/) override {
        passesLeft_ = times_;
        inPass_ = false;
    }

    // Runs as many passes as fit into the frame. A body of 0.02 seconds in a frame of 0.05
    // finishes twice and is 0.01 into its third pass. With no passes to make, the body is never
    // started and all the time is left.
    std::optional<double> advance(ActionRun& run, double seconds) override {
        while (passesLeft_ > 0) {
            const bool wholePass = !std::exchange(inPass_, true);
            const auto left = body_.advance(run, seconds);
            if (!left || run.stopped) return std::nullopt;
            inPass_ = false;
            // Only a pass that also began in this call can count as having no length. One begun in
            // an earlier frame may need just a sliver of time to end.
            const bool tookNoTime = wholePass && seconds - *left < kTimeTolerance;
            // Without this return, `forever` with a body of no length would never leave the loop.
            // After the last pass the loop ends anyway, and the time left is passed on.
            if (--passesLeft_ > 0 && tookNoTime) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

    void stop(Node& node) override { body_.stop(node); }

private:
    std::uint64_t times_;
    Branch body_;
    std::uint64_t passesLeft_ = 0;
    bool inPass_ = false;
};

}  // namespace

Action delay(float seconds) { return Action::of<Delay>(seconds); }

Action call(std::function<void()> callback) { return Action::of<Call>(std::move(callback)); }

Action sequence(std::vector<Action> actions) { return Action::of<Sequence>(std::move(actions)); }

Action together(std::vector<Action> actions) { return Action::of<Together>(std::move(actions)); }

Action repeat(std::uint64_t times, Action body) {
    return Action::of<Repeat>(times, std::move(body));
}

}  // namespace engine
