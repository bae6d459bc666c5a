#pragma once

#include <span>

#include "Classes/beach/ToolId.h"
#include "engine/core/Geometry.h"

namespace sunquill::beach {

// One way of arranging wishes in the thought bubble, and of leaving once they are granted.
struct RequestLayout {
    std::span<const engine::Point> iconPlaces;  // in the bubble's own coordinates
    int firstSlot = 0;

    // A run that would start here or later, up to the water gun, would hold both the gun and a
    // tube. It starts at `startInstead`.
    int firstBarredStart = kToolCount;
    int startInstead = 0;

    float goneScale = 0.1f;  // an icon this small counts as granted
    bool lastSparkleEndsTouch = false;
    float burstWait = 0;
    float walkOffWait = 1;
    float walkOffSeconds = 3;
};

// What a child wishes for: a run of consecutive tools.
class Request {
public:
    // The layout counts from 1, and `start` is the number of the first tool.
    Request(int hintLayout, int start);
    static Request atRandom();

    const RequestLayout& layout() const { return *chosenLayout; }
    int iconCount() const { return static_cast<int>(chosenLayout->iconPlaces.size()); }

    ToolId toolAt(int place) const { return static_cast<ToolId>(randTool + place); }
    int placeOf(ToolId tool) const { return static_cast<int>(tool) - randTool; }
    bool holds(ToolId tool) const { return placeOf(tool) >= 0 && placeOf(tool) < iconCount(); }

private:
    const RequestLayout* chosenLayout;
    int randTool;  // the number of the run's first tool
};

}  // namespace sunquill::beach
