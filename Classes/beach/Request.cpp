/*
 * Turns a layout number and a first tool into a child's wish. The constructor selects a row of the
 * layout table and, where that row bars the start, moves the run to another one. Everything else,
 * such as which tool stands at which place, follows from that row and the corrected start.
 */
#include "Classes/beach/Request.h"

#include <array>

#include "engine/core/Random.h"

namespace sunquill::beach {
namespace {

using engine::Point;

constexpr auto kOneIcon = std::to_array<Point>({{151, 76}});
constexpr auto kTwoIcons = std::to_array<Point>({{110, 78}, {190, 79}});
constexpr auto kThreeIcons = std::to_array<Point>({{107, 91}, {180, 98}, {151, 55}});
constexpr auto kFourIcons = std::to_array<Point>({{190, 110}, {125, 104}, {129, 60}, {193, 55}});

// clang-format off
constexpr std::array<RequestLayout, 6> kLayouts{{
    {.iconPlaces = kOneIcon, .burstWait = 0.1f, .walkOffSeconds = 2},
    {.iconPlaces = kTwoIcons, .firstBarredStart = 5, .startInstead = 3, .goneScale = 0,
     .walkOffWait = 1.5f, .walkOffSeconds = 2},
    {.iconPlaces = kThreeIcons, .firstBarredStart = 4, .startInstead = 2, .walkOffWait = 1.5f},
    {.iconPlaces = kFourIcons, .firstBarredStart = 3, .startInstead = 1,
     .lastSparkleEndsTouch = true, .walkOffWait = 1.5f},
    {.iconPlaces = kFourIcons, .firstSlot = 4, .firstBarredStart = 3, .startInstead = 6},
    {.iconPlaces = kThreeIcons, .firstSlot = 8, .firstBarredStart = 4, .startInstead = 9},
}};
// clang-format on

// The longest run from here ends with the last tool.
constexpr int kLastRandomStart = 8;

}  // namespace

Request::Request(int hintLayout, int start) : chosenLayout(&kLayouts.at(hintLayout - 1)) {
    // With layout 3 and start 4 the run would be spray, gun, tube1, so it starts at 2 instead:
    // cap, bucket, spray. Start 6 lies past the gun and is kept.
    const bool barred =
        start >= chosenLayout->firstBarredStart && start <= static_cast<int>(ToolId::gun);
    randTool = barred ? chosenLayout->startInstead : start;
}

Request Request::atRandom() {
    const int hintLayout = engine::randomBelow(kLayouts.size()) + 1;
    return {hintLayout, engine::randomBelow(kLastRandomStart) + 1};
}

}  // namespace sunquill::beach
