/*
 * Shows an icon for each wish, shrinks it when the wish is granted, and sparkles where it
 * vanished. Icons and sparkle marks share one slot index: the layout's first slot plus the place
 * in the run. Slots outside the layout stay null and are skipped.
 */
#include "Classes/beach/ThoughtBubble.h"

#include <algorithm>

#include "Classes/kit/Bursts.h"

namespace sunquill::beach {

ThoughtBubble::ThoughtBubble(const Request& request)
    : Sprite("Ph4toughtBubble.png"), shownRequest(request) {
    for (int place = 0; place < request.iconCount(); ++place) {
        const int number = static_cast<int>(request.toolAt(place));
        ImgHintTool[slotAt(place)] = addSprite(this, format("Ph4_Hint_Tool%d.png", number),
                                               request.layout().iconPlaces[place], {.scale = 0.4f});
    }
}

void ThoughtBubble::shrinkIcon(ToolId tool) {
    // The tool must belong to the request, since its place is not checked. In layout 5 a run from
    // 6 puts the ball at place 1, slot 5.
    ImgHintTool[slotAt(shownRequest.placeOf(tool))]->run(scaleTo(kShrinkSeconds, 0));
}

bool ThoughtBubble::areIconsDownTo(float scale) const {
    return std::ranges::all_of(
        ImgHintTool, [scale](const Sprite* icon) { return !icon || icon->scaleX() <= scale; });
}

bool ThoughtBubble::sparkleOnce() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Sprite* const icon = ImgHintTool[slot];
        if (!icon || icon->scaleX() > 0 || iconBurstDone[slot]) continue;
        iconBurstDone[slot] = true;
        addBurst(this, "Pimple.plist", icon->position(), 0);
        return true;
    }
    return false;
}

}  // namespace sunquill::beach
