#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace desktop {

// Holds the frames to sixty a second on a screen that is faster, or that does not make us wait.
class FrameClock {
public:
    // Sleeps until the next frame is due, and gives the seconds since the one before.
    double awaitFrame() {
        // A late frame is not made up for by a burst of early ones.
        due_ = std::max(due_ + kPeriod, Clock::now() - kPeriod / 2);
        std::this_thread::sleep_until(due_);
        const auto now = Clock::now();
        return std::chrono::duration<double>(now - std::exchange(previous_, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kPeriod = Clock::duration(std::chrono::seconds(1)) / 60;

    Clock::time_point previous_ = Clock::now();
    Clock::time_point due_ = previous_ - kPeriod;  // the first frame does not wait
};

}  // namespace desktop
