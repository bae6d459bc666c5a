#pragma once

#include "Classes/kit/Motions.h"
#include "Classes/kit/Nodes.h"

namespace sunquill {

// The arrow and the small hand that point things out. `HintAnimation` has the hand that drags.

inline constexpr const char* kArrowPicture = "Arrow.png";
inline constexpr const char* kSmallHandPicture = "Indication_Hand_phase2.png";

// Anchored here, an arrow points at its position and does not cover it.
inline constexpr Point kArrowTip{0.5f, 0.1f};

// An arrow that bobs all the time. It starts at scale 0, and is shown by its scale.
inline Sprite* addBobbingArrow(Node* parent, Point home, Point nudged, Placement placement) {
    placement.scale = 0;
    Sprite* const arrow = addSprite(parent, kArrowPicture, home, placement);
    arrow->run(bob(1, 0.7f, nudged, home));
    return arrow;
}

}  // namespace sunquill
