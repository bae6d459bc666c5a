#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace sunquill::beach {

// What differs from one child's scene to the next.
struct BeachChild {
    const char* skeleton;
    bool isBoy;
    const char* firstCap;  // worn until a design is chosen
    const char* capSet;    // a pattern, filled with the design's number

    // From the bone that each thing hangs on.
    struct Offsets {
        engine::Point cap, towel, mask, snorkel, bucket;
    } offsets;

    // The request, until all six children have been dressed once.
    int firstLayout;
    int firstStart;

    // A child who waits too long for the cap is shown the hint again.
    bool getsIdleHint = false;
};

// clang-format off
inline constexpr std::array<BeachChild, 6> BeachChildTable{{
    // skeleton isBoy  firstCap            capSet               offsets                                                 layout start getsIdleHint
    {"Girl_01", false, "girl01-cap01.png", "girl01-cap0%d.png", {{-5, 200}, {-35, 120}, {0, 45}, {45, 56}, {120, 10}},  1,     2},
    {"Girl_02", false, "girl01-cap01.png", "girl02-cap0%d.png", {{0, 225}, {-35, 130}, {-2, 45}, {45, 56}, {120, 20}},  3,     5,    true},
    {"Boy_02",  true,  "boy02-cap01.png",  "boy02-cap0%d.png",  {{-10, 210}, {-35, 135}, {0, 45}, {50, 65}, {120, 20}}, 4,     2},
    {"Girl_03", false, "girl01-cap01.png", "girl03-cap0%d.png", {{-5, 200}, {-35, 130}, {-2, 45}, {45, 56}, {120, 20}}, 1,     2},
    {"Boy_01",  true,  "girl01-cap01.png", "boy01-cap0%d.png",  {{0, 210}, {-35, 140}, {0, 45}, {50, 65}, {120, 20}},   2,     2},
    {"Girl_04", false, "girl01-cap01.png", "girl04-cap0%d.png", {{0, 215}, {-35, 130}, {-2, 45}, {45, 56}, {120, 20}},  1,     2},
}};
// clang-format on

}  // namespace sunquill::beach
