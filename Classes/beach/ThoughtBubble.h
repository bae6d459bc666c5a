#pragma once

#include <array>

#include "Classes/beach/Request.h"
#include "Classes/kit/Engine.h"

namespace sunquill::beach {

// The bubble beside the child's head, with an icon for each wish that is still open.
class ThoughtBubble : public Sprite {
public:
    static constexpr float kShrinkSeconds = 0.5f;

    static ThoughtBubble* create(const Request& request) { return make<ThoughtBubble>(request); }
    explicit ThoughtBubble(const Request& request);

    const Request& request() const { return shownRequest; }

    void shrinkIcon(ToolId tool);
    bool areIconsDownTo(float scale) const;

    // Sparkles where the first icon has vanished without one. False when there is no such icon.
    bool sparkleOnce();

private:
    static constexpr int kSlotCount = 11;

    int slotAt(int place) const { return shownRequest.layout().firstSlot + place; }

    Request shownRequest;
    std::array<Sprite*, kSlotCount> ImgHintTool{};  // the icons; a layout fills only its own slots
    std::array<bool, kSlotCount> iconBurstDone{};
};

}  // namespace sunquill::beach
