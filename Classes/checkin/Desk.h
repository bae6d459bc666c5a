#pragma once

#include <string_view>

#include "Classes/kit/Nodes.h"
#include "engine/scene/Label.h"

// What several steps of the check-in agree on.

namespace sunquill::checkin {

inline constexpr Point kScanner{155, 315};
inline constexpr Point kScanLightHome{130, 260};
inline constexpr Point kPassportHome{400, 510};
inline constexpr Point kGuestFeet{505, 330};
inline constexpr Point kTrolley{875, 539};
inline constexpr float kExitX = 1500;  // off the right edge

inline constexpr float kArrivalSeconds = 3;
inline constexpr float kWindowScale = 1.2f;

// A dragged thing rides above the finger, where it can be seen.
inline constexpr Point kAboveFinger{0, 50};
inline constexpr int kHeldZ = 5;

// Yellow writing, as on all of the desk's screens.
inline Label* addCaption(Node* parent, std::string_view text, float fontSize, Point position,
                         const Placement& placement = {}, Size box = {}) {
    Label* const label = Label::create(text, "Arial Rounded MT Bold", fontSize, box);
    label->setColor({255, 255, 0});
    return addNode(parent, label, position, placement);
}

}  // namespace sunquill::checkin
