// What the six tools do alike: each is taken from the column, dragged and put back.

#include "Classes/repair/Phase3.h"

namespace sunquill::repair {
namespace {

using enum ToolNumber;

constexpr Point kCentre{0.5f, 0.5f};
constexpr Point kFoot{0.5f, 0};

struct ToolFacts {
    Point pickUp;  // over its button, so that the touch that takes it can drag it
    Point offset;  // from the finger
    Point anchor;
};
constexpr std::array<ToolFacts, kToolCount> kTools{{
    {{950, 439}, {-30, 10}, kFoot},
    {{951, 356}, {-30, 30}, kCentre},
    {{1400, 236}, {400, 10}, kCentre},
    {{947, 479}, {-50, 50}, kCentre},
    {{951, 346}, {-60, 90}, kCentre},
    {{946, 145}, {-10, 10}, kFoot},
}};

// Further left, the end of the cylinder's hose would come on to the screen.
constexpr float kGasLeftLimit = 150;

constexpr Opacity kFinishedTool = 150;

}  // namespace

void Phase3::addToolCursors() {
    for (const ToolNumber number : kAllTools) {
        tool(number).cursor =
            addSprite(this, format("Phase3_Use_Tool%d.png", static_cast<int>(number)), kParked,
                      {.scale = 0, .anchor = kTools[indexOf(number)].anchor});
    }
}

void Phase3::tool_Action(MenuItem* item) {
    hintLayer->HideHint();
    const auto taken = static_cast<ToolNumber>(item->tag());
    if (tool(taken).locked) return;
    if (wallPanelShown) scheduleOnce(&Phase3::wall_ColorTouchOff, 0.7f);

    // With one tool out at a time, no two repairs and no two views can overlap.
    for (const ToolNumber other : kAllTools) {
        if (other != taken) release(other);
    }
    playEffect("tap button.mp3");
    item->setScale(0);
    showAt(tool(taken).cursor, kTools[indexOf(taken)].pickUp);
}

void Phase3::touchesBegan(Touches touches) {
    noteTouch(touches);
    for (const ToolNumber number : kAllTools) {
        if (!tool(number).placed && isTouched(tool(number).cursor, touchPoint)) pickUp(number);
    }
}

void Phase3::touchesMoved(Touches touches) {
    noteTouch(touches);
    for (const ToolNumber number : kAllTools) {
        if (tool(number).dragging) drag(number);
    }
}

void Phase3::touchesEnded(Touches touches) {
    noteTouch(touches);
    if (!globals().isPopupopen) settingPanel->ShowSettingPanel();
    for (const ToolNumber number : kAllTools) {
        if (tool(number).returns) release(number);
    }
}

void Phase3::pickUp(ToolNumber number) {
    tool(number).dragging = tool(number).returns = true;
    hideMarkers();
    switch (number) {
        case hammer: return pickUpHammer();
        case wire: return pickUpWire();
        case gas: return pickUpGas();
        case plaster: return pickUpPlaster();
        case glass: return showMarker(markerWindow);
        case photo: return showMarker(markerPhoto);
    }
}

void Phase3::drag(ToolNumber number) {
    settingPanel->HideSettingPanel();
    tool(number).returns = true;
    if (number == gas && touchPoint.x < kGasLeftLimit) return;
    tool(number).cursor->setPosition(touchPoint + kTools[indexOf(number)].offset);
    switch (number) {
        case hammer: return dragHammer();
        case wire: return dragWire();
        case gas: return dragGas();
        case plaster: return dragPlaster();
        case glass: return dragGlass();
        case photo: return dragPhoto();
    }
}

void Phase3::release(ToolNumber number) {
    if (number == gas && tool(gas).returns) releaseGas();
    hideMarkers();
    putAway(number);
}

// The tool leaves the finger for its target, and no other can be taken until it is done.
void Phase3::setToWork(ToolNumber number, Point place, Action motion) {
    for (const ToolNumber other : kAllTools) tool(other).locked = other != number;
    hideMarkers();
    Tool& working = tool(number);
    working.dragging = working.returns = false;
    working.placed = true;
    working.cursor->setPosition(place);
    working.cursor->run(std::move(motion));
}

void Phase3::putAway(ToolNumber number) {
    Tool& idle = tool(number);
    idle.dragging = idle.returns = idle.placed = false;
    idle.item->setScale(1);
    idle.cursor->stopAllActions();
    idle.cursor->setRotation(0);
    park(idle.cursor);
}

void Phase3::finishTool(ToolNumber number) {
    phase3_work_done_pro[indexOf(number)] = true;
    tool(number).item->setOpacity(kFinishedTool);
    tool(number).locked = true;
}

void Phase3::LockRefresh() {
    for (Tool& each : tools) each.locked = each.item->opacity() == kFinishedTool;
}

void Phase3::showMarker(Marker marker, bool shown) {
    targetMarkers[marker]->setScale(shown ? 1 : 0);
}

void Phase3::hideMarkers() {
    for (Sprite* const marker : targetMarkers) marker->setScale(0);
}

}  // namespace sunquill::repair
