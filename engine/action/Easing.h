#pragma once

namespace engine {

// How a change is spread over its time. "Back" overshoots and returns; "bounce" rebounds;
// "elastic" swings like a spring.
enum class Ease {
    linear,
    backIn,
    backOut,
    backInOut,
    bounceOut,
    bounceInOut,
    elasticIn,
    elasticInOut,
};

// Exactly 0 at 0 and exactly 1 at 1.
float eased(Ease ease, float progress);

}  // namespace engine
