// The actions that change one property of a node over time.

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

// The part of a node through which moves, jumps and blinks that overlap get along.
class Overlaps {
public:
    // Each move takes the next number, so a move that is already running on the node finds out
    // that it is no longer the latest.
    static unsigned beginMove(Node& node) { return ++node.latestMove_; }
    static bool isLatestMove(const Node& node, unsigned move) { return node.latestMove_ == move; }

    static void addLift(Node& node, float height) {
        constexpr float kRoundingError = 0.01f;
        node.lift_ += height;
        // Adding and taking back floats can leave a residue, which would keep a landed node
        // slightly lifted. Only a fall is snapped to 0, so that a small first rise is not lost.
        if (height < 0 && std::abs(node.lift_) < kRoundingError) node.lift_ = 0;
    }

    // A count and not a flag: when two blinks are dark at once and one lets go, 1 is left for the
    // other.
    static void addBlackout(Node& node, int count) { node.blackouts_ += count; }
};

namespace {

// `Begin` looks at the node when the step starts, and gives the function that applies a progress.
template <class Begin>
class Tween final : public CopyableStep<Tween<Begin>, IntervalStep> {
public:
    Tween(float seconds, Ease ease, Begin begin)
        : CopyableStep<Tween, IntervalStep>(seconds), ease_(ease), begin_(std::move(begin)) {}

    void start(Node& node) override {
        IntervalStep::start(node);
        // Runs `begin_` anew at each start, so a repeated step sets out from where the node is
        // then. `emplace` is needed because a lambda with captures cannot be assigned.
        apply_.emplace(begin_(node));
    }

private:
    void update(Node& /*node*/, float progress) override { (*apply_)(eased(ease_, progress)); }

    Ease ease_;
    Begin begin_;
    std::optional<std::invoke_result_t<Begin, Node&>> apply_;
};

template <class Begin>
Action tween(float seconds, Ease ease, Begin begin) {
    return Action::of<Tween<Begin>>(seconds, ease, std::move(begin));
}

// Once a later move has begun, this one runs on without touching the position.
auto moving(Node& node, Point to) {
    return [&node, from = node.position(), to, move = Overlaps::beginMove(node)](float progress) {
        if (Overlaps::isLatestMove(node, move)) node.setPosition(lerp(from, to, progress));
    };
}

auto scaling(Node& node, Point to) {
    return [&node, from = Point{node.scaleX(), node.scaleY()}, to](float progress) {
        const Point scale = lerp(from, to, progress);
        node.setScale(scale.x, scale.y);
    };
}

// Goes straight through the numbers, not the shorter way round: from 350 to 10 it turns back
// through 340 degrees.
auto turning(Node& node, float to) {
    return [&node, from = node.rotation(), to](float progress) {
        node.setRotation(std::lerp(from, to, progress));
    };
}

auto fading(Node& node, float from, float to) {
    return [&node, from, to](float progress) {
        // The fades all pass `Ease::linear`; an ease that overshoots could give a value outside 0
        // .. 255, which the cast does not clamp.
        node.setOpacity(static_cast<Opacity>(std::lround(std::lerp(from, to, progress))));
    };
}

Action setVisible(bool visible) {
    return tween(0, Ease::linear, [visible](Node& node) {
        return [&node, visible](float /*progress*/) { node.setVisible(visible); };
    });
}

// How far one of `times` equal passes has come.
float phaseOf(float progress, int times) {
    // With 3 passes, progress 0.5 gives 1.5 and so phase 0.5. Progress 1 gives 0, the start of a
    // pass and not its end.
    return std::fmod(progress * static_cast<float>(times), 1.0f);
}

class Jump final : public CopyableStep<Jump, IntervalStep> {
public:
    Jump(float seconds, float height, int jumps)
        : CopyableStep(seconds), height_(height), jumps_(jumps) {}

    void stop(Node& node) override { liftTo(node, 0); }

private:
    void update(Node& node, float progress) override {
        const float phase = phaseOf(progress, jumps_);
        // A parabola that is 0 at both ends of a pass and highest in the middle: for height 100,
        // phase 0.25 gives 75 and 0.5 gives 100.
        liftTo(node, height_ * 4 * phase * (1 - phase));
    }

    void liftTo(Node& node, float lift) {
        // Adds only the change since the last update, so overlapping jumps add up: going from 75
        // to 100 adds 25.
        Overlaps::addLift(node, lift - std::exchange(lift_, lift));
    }

    float height_;
    int jumps_;
    float lift_ = 0;
};

class Blink final : public CopyableStep<Blink, IntervalStep> {
public:
    Blink(float seconds, int times) : CopyableStep(seconds), times_(times) {}

    // At progress 1 the phase is 0, which is dark, so without this the node would keep a blackout.
    void stop(Node& node) override { blackOut(node, false); }

private:
    void update(Node& node, float progress) override {
        blackOut(node, phaseOf(progress, times_) < 0.5f);
    }

    void blackOut(Node& node, bool dark) {
        if (std::exchange(dark_, dark) != dark) Overlaps::addBlackout(node, dark ? 1 : -1);
    }

    int times_;
    bool dark_ = false;
};

}  // namespace

Action moveTo(float seconds, Point target, Ease ease) {
    return tween(seconds, ease, [=](Node& node) { return moving(node, target); });
}

Action jump(float seconds, float height, int jumps) {
    return Action::of<Jump>(seconds, height, jumps);
}

Action jumpTo(float seconds, Point target, float height, int jumps) {
    return together(moveTo(seconds, target), jump(seconds, height, jumps));
}

Action scaleTo(float seconds, float x, float y, Ease ease) {
    return tween(seconds, ease, [=](Node& node) { return scaling(node, {x, y}); });
}

// Multiplies the scale found at the start, so factor 2 run twice gives 4 times the size.
Action scaleBy(float seconds, float factor, Ease ease) {
    return tween(seconds, ease, [=](Node& node) {
        return scaling(node, Point{node.scaleX(), node.scaleY()} * factor);
    });
}

Action rotateTo(float seconds, float degrees, Ease ease) {
    return tween(seconds, ease, [=](Node& node) { return turning(node, degrees); });
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    return tween(seconds, ease,
                 [=](Node& node) { return turning(node, node.rotation() + degrees); });
}

Action fadeIn(float seconds) {
    return tween(seconds, Ease::linear, [](Node& node) { return fading(node, 0, kOpaque); });
}

Action fadeOut(float seconds) {
    return tween(seconds, Ease::linear, [](Node& node) { return fading(node, kOpaque, 0); });
}

Action fadeTo(float seconds, Opacity opacity) {
    return tween(seconds, Ease::linear,
                 [=](Node& node) { return fading(node, node.opacity(), opacity); });
}

Action show() { return setVisible(true); }

Action hide() { return setVisible(false); }

Action blink(float seconds, int times) { return Action::of<Blink>(seconds, times); }

}  // namespace engine
