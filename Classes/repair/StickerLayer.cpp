/*
 * Lets one sticker at a time be dragged with one finger, or turned, scaled and moved with two.
 * fingerDown picks the sticker and records its fingers, fingersMoved updates them and moves the
 * sticker, and letGo ends the gesture. A selected sticker goes with at least one recorded finger,
 * and the other methods rely on that.
 */
#include "Classes/repair/StickerLayer.h"

#include <algorithm>

#include "Classes/kit/Nodes.h"
#include "Classes/shell/demoClass.h"

namespace sunquill::repair {
namespace {

constexpr int kNewZ = 30;
constexpr int kMovedZ = 35;

constexpr float kMinScale = 0.6f;
constexpr float kMaxScale = 1.5f;
constexpr float kMinSpan = 0.2f;  // fingers any closer give no factor
constexpr float kDegreesPerRadian = 180 / 3.14f;

// Below these heights a finger no longer carries the sticker.
constexpr float kLowestDrag = 20;
constexpr float kLowestPinch = 230;

// A point outside is brought to the nearest edge: {900, 100} becomes {800, 348}.
Point withinDragArea(Point point) {
    constexpr float kLeft = 200;
    const float bottom = point.x <= kLeft ? 349 : 348;
    return {std::clamp(point.x, kLeft, 800.0f), std::clamp(point.y, bottom, 600.0f)};
}

// A turned sticker's box grows; its reach does not.
bool isHit(const Node& sticker, Point point) {
    // Both tests must pass. A 100 by 100 sticker turned by 45 degrees has a box about 141 wide,
    // yet a point 60 to the right of its centre is refused, as the unturned size reaches only 50.
    const Size size{sticker.size().width * sticker.scaleX(),
                    sticker.size().height * sticker.scaleY()};
    return isTouched(&sticker, point) && Rect::around(sticker.position(), size).contains(point);
}

}  // namespace

void StickerLayer::addSticker(int design) {
    addSprite(this, format(kPictures, design), kNewStickerAt, {.z = kNewZ})
        ->setTag(nextStickerTag++);
}

void StickerLayer::removeStickers() {
    // This comes first, so that selectedSticker never points to a removed child.
    letGo();
    removeAllChildren();
    nextStickerTag = kFirstTag;
}

void StickerLayer::letGo() {
    if (selectedSticker) demoClass::setMultiTouchOn(false);
    selectedSticker = nullptr;
    fingers.clear();
}

Node* StickerLayer::newestAt(Point point) const {
    // Tags run without a gap from kFirstTag in order of age, so counting down finds the newest
    // first. The child is used without a null test, so taking out a single sticker would break
    // this loop.
    for (int tag = nextStickerTag - 1; tag >= kFirstTag; --tag) {
        if (Node* const sticker = childByTag(tag); isHit(*sticker, point)) return sticker;
    }
    return nullptr;
}

bool StickerLayer::fingerDown(const Touch& touch) {
    if (selectedSticker) {
        fingers.push_back(touch);
        // A third finger is recorded but has no effect: with three, fingersMoved neither drags nor
        // pinches.
        if (fingers.size() != 2) return false;
        turnWithFingers();
        selectedSticker->setPosition(betweenFingers());
        return false;
    }
    selectedSticker = newestAt(toLocal(touch.location));
    if (!selectedSticker) return false;
    fingers = {touch};
    demoClass::setMultiTouchOn(true);
    // letGo leaves this z as it is, so a sticker once grabbed stays above new ones, which start at
    // kNewZ.
    selectedSticker->setZOrder(kMovedZ);
    return true;
}

void StickerLayer::fingersMoved(Touches touches) {
    if (!selectedSticker) return;
    // The span has to be read before the loop overwrites the old finger positions.
    const float previousSpan = fingerSpan();
    for (const Touch& touch : touches) {
        const auto known = std::ranges::find(fingers, touch.finger, &Touch::finger);
        if (known != fingers.end()) *known = touch;
    }
    const Point touchPoint = toLocal(fingers.front().location);
    if (fingers.size() == 2) {
        pinch(previousSpan, touchPoint);
    } else if (fingers.size() == 1 && touchPoint.y >= kLowestDrag) {
        selectedSticker->setPosition(withinDragArea(touchPoint));
    }
}

void StickerLayer::pinch(float previousSpan, Point touchPoint) {
    const float span = fingerSpan();
    // A span of 100 growing to 120 gives 1.2. If either span is 0.2 or less the factor is 0, which
    // avoids dividing by almost nothing, and the clamp then sets the scale to 0.6.
    const float factor = std::min(span, previousSpan) <= kMinSpan ? 0 : span / previousSpan;
    selectedSticker->setScale(std::clamp(selectedSticker->scaleX() * factor, kMinScale, kMaxScale));
    turnWithFingers();
    // Lower down, the sticker still turns and scales but stays where it is. Unlike a drag, this
    // position is not limited by withinDragArea.
    if (touchPoint.y >= kLowestPinch) selectedSticker->setPosition(betweenFingers());
}

void StickerLayer::turnWithFingers() {
    const Point line = fingers.back().location - fingers.front().location;
    // The angle is set outright, not added to the old one. A second finger 100 to the right of the
    // first and 100 above it gives about -45 degrees.
    selectedSticker->setRotation(-std::atan2(line.y, line.x) * kDegreesPerRadian);
}

Point StickerLayer::betweenFingers() const {
    return toLocal(lerp(fingers.front().location, fingers.back().location, 0.5f));
}

float StickerLayer::fingerSpan() const {
    return distance(fingers.front().location, fingers.back().location);
}

}  // namespace sunquill::repair
