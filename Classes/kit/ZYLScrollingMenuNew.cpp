/*
 * Decides whether a lifted finger fires an item, by the place of the touch and its sideways
 * travel.
 */
#include "Classes/kit/ZYLScrollingMenuNew.h"

#include "Classes/kit/MenuPanel.h"

namespace sunquill {
namespace {

constexpr TapBand kTapAreaAcross{&Point::x, 175, 844};
constexpr TapBand kTapAreaUp{&Point::y, 186, 627};
constexpr float kTapTravel = 15;

}  // namespace

bool ZYLScrollingMenuNew::firesOnRelease(const Touch& touch) const {
    // This comes before the area is looked at, so such a touch fires anywhere.
    if (lastMoveEndedAtStart()) return true;
    return kTapAreaAcross.holds(touch.location) && kTapAreaUp.holds(touch.location) &&
           isTap(touch.location.x, kTapTravel);
}

}  // namespace sunquill
