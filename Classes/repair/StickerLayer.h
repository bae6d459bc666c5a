#pragma once

#include <vector>

#include "Classes/kit/Engine.h"

namespace sunquill::repair {

// The stickers on the painting, and the fingers that move, turn and scale one of them. Its
// children are the stickers, stacked as they are seen. The page passes its touches on.
class StickerLayer : public Node {
public:
    static constexpr int kDesignCount = 15;
    static constexpr const char* kPictures = "pahse_3_clipart0%d.png";
    static constexpr Point kNewStickerAt{510, 560};

    static StickerLayer* create() { return make<StickerLayer>(); }

    void addSticker(int design);
    void removeStickers();

    // Whether the finger has grabbed a sticker.
    bool fingerDown(const Touch& touch);
    void fingersMoved(Touches touches);

    // Lifting any finger ends the gesture.
    void letGo();

private:
    static constexpr int kFirstTag = 2;

    Node* newestAt(Point point) const;
    void pinch(float previousSpan, Point touchPoint);
    void turnWithFingers();
    Point betweenFingers() const;
    float fingerSpan() const;

    std::vector<Touch> fingers;  // a host may report only those that have moved
    Node* selectedSticker = nullptr;
    int nextStickerTag = kFirstTag;
};

}  // namespace sunquill::repair
