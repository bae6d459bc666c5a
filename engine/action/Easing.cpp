#include "engine/action/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;  // goes a tenth too far
constexpr float kOvershootBothEnds = kOvershoot * 1.525f;

float backIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// A fall and three rebounds, each a parabola that touches 1 at both of its ends.
float bounceOut(float t) {
    const auto arc = [x = t * 2.75f](float centre, float depth) {
        return (x - centre) * (x - centre) + 1 - depth;
    };
    if (t < 1 / 2.75f) return arc(0, 1);
    if (t < 2 / 2.75f) return arc(1.5f, 1.0f / 4);
    if (t < 2.5f / 2.75f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

// Swings about 0, ever wider, and ends on a crest at 1.
float elasticIn(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos(2 * std::numbers::pi_v<float> * (t - 1) / kPeriod);
}

// The curve over the first half of the time, and its mirror image over the second.
template <class Curve>
float inAndOut(float t, Curve in) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::linear: break;
        case Ease::backIn: return backIn(progress, kOvershoot);
        case Ease::backOut: return 1 - backIn(1 - progress, kOvershoot);
        case Ease::backInOut:
            return inAndOut(progress, [](float t) { return backIn(t, kOvershootBothEnds); });
        case Ease::bounceOut: return bounceOut(progress);
        case Ease::bounceInOut:
            return inAndOut(progress, [](float t) { return 1 - bounceOut(1 - t); });
        case Ease::elasticIn: return elasticIn(progress);
        case Ease::elasticInOut: return inAndOut(progress, elasticIn);
    }
    return progress;
}

}  // namespace engine
