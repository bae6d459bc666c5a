/*
 * Keeps the time of steps with a fixed length and turns it into progress for `update`.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

void IntervalStep::start(Node& /*node*/) { elapsed_ = 0; }

std::optional<double> IntervalStep::advance(ActionRun& run, double seconds) {
    elapsed_ += seconds;
    if (elapsed_ + kTimeTolerance < duration_) {
        update(run.node, static_cast<float>(elapsed_ / duration_));
        return std::nullopt;
    }
    update(run.node, 1);
    stop(run.node);
    // With 0.99 of 1 second gone, a frame of 0.03 leaves 0.02 for the next step. Finishing early
    // within the tolerance leaves 0, not a negative time.
    return std::clamp(elapsed_ - duration_, 0.0, seconds);
}

}  // namespace engine
