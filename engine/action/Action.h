#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace engine {

class Node;

// Frame times do not add up exactly, so whatever is due within this many seconds counts as due.
inline constexpr double kTimeTolerance = 1e-4;

// What the steps of one running action share.
struct ActionRun {
    Node& node;
    bool stopped = false;  // a callback has stopped the action: nothing more of it may happen
};

// One node in the tree of an action. It may be started again once it has finished.
class Step {
public:
    virtual ~Step() = default;
    virtual std::unique_ptr<Step> clone() const = 0;

    virtual void start(Node& /*node*/) {}

    // Lets time pass. Gives the part of it that is left over once the step has finished.
    virtual std::optional<double> advance(ActionRun& run, double seconds) = 0;

    // The step is cut short, between its start and its finish.
    virtual void stop(Node& /*node*/) {}
};

// Gives a step the `clone` that its copy constructor implies.
template <class Self, class Base = Step>
class CopyableStep : public Base {
public:
    using Base::Base;
    std::unique_ptr<Step> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

// A step of a fixed length.
class IntervalStep : public Step {
public:
    // A duration that is negative or no number counts as none.
    explicit IntervalStep(float duration) : duration_(duration > 0 ? duration : 0) {}

    float duration() const { return duration_; }

    void start(Node& node) override;
    std::optional<double> advance(ActionRun& run, double seconds) final;

protected:
    // `progress` runs from 0 to exactly 1. After the call with 1 the step is told to `stop`.
    virtual void update(Node& /*node*/, float /*progress*/) {}

private:
    float duration_;
    double elapsed_ = 0;
};

// Something that a node can do over time; see Actions.h for the ones there are. It is a plain
// value: a copy is independent, so one action can be run on any number of nodes.
class Action {
public:
    explicit Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}
    Action(const Action& other) : step_(other.step_->clone()) {}
    Action(Action&&) noexcept = default;
    ~Action() = default;

    Action& operator=(Action other) noexcept {
        step_ = std::move(other.step_);
        return *this;
    }

    template <class T, class... Arguments>
    static Action of(Arguments&&... arguments) {
        return Action(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    Step* operator->() { return step_.get(); }

private:
    std::unique_ptr<Step> step_;
};

}  // namespace engine
