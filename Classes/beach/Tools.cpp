// What all the tools do alike, from the shelf to the child.

#include "Classes/beach/Phase4.h"

namespace sunquill::beach {
namespace {

constexpr Point kAboveFinger{0, 50};
constexpr int kDraggedZ = 10;

}  // namespace

void Phase4::touchesBegan(Touches touches) {
    noteTouch(touches);
    cheerUp();
    if (!held && !touchTapOrGun()) pickFromShelf();
}

void Phase4::touchesMoved(Touches touches) {
    noteTouch(touches);
    if (!held || tubeState == TubeState::onPump) return;
    follow(*held);
    if (isWanted(*held)) (this->*held->facts->handling.use)(*held);
}

void Phase4::touchesEnded(Touches touches) {
    noteTouch(touches);
    awaitSadness();
    dropHeldTool();
}

bool Phase4::isWanted(const Tool& tool) const {
    return !tool.done && thoughtBubble->request().holds(tool.facts->id);
}

// No two tools overlap. One that is away keeps a point of a box, which must not answer.
void Phase4::pickFromShelf() {
    for (Tool& each : tools) {
        if (each.shelf->scaleX() > 0 && isTouched(each.shelf, touchPoint)) {
            return (this->*each.facts->handling.pick)(each);
        }
    }
}

void Phase4::pick(Tool& tool) {
    closePanelIfArmed(tool.facts->id == ToolId::flippers ? 0 : 0.1f);
    takeUp(tool);
}

// A tool that the child refuses can be dragged all the same.
void Phase4::takeUp(Tool& tool) {
    hintLayer->HideHint();
    playEffect("tap button.mp3");
    held = &tool;
    tool.dragged->setRotation(0);
    if (isWanted(tool)) tool.target->setScale(1);
    if (thoughtBubble->request().holds(tool.facts->id)) {
        glance(tool.facts->pickLook);
    } else {
        refuse();
    }
}

void Phase4::follow(Tool& tool) {
    tool.shelf->setScale(0);
    tool.dragged->setScale(1);
    tool.dragged->setZOrder(kDraggedZ);
    carry(tool.dragged, kAboveFinger);
}

void Phase4::fitAtTarget(Tool& tool) {
    if (!meets(tool.dragged, tool.target)) return;
    held = nullptr;
    tool.done = true;
    tool.target->setScale(0);
    tool.shelf->setPosition(tool.facts->home);
    tool.shelf->run(delay(0.5f), scaleTo(0.5f, 1));

    const Fitting& fitting = tool.facts->fitting;
    glance(fitting.look ? fitting.look : "Ideal_Happy");
    if (fitting.look) childSkeleton->queue("Ideal_Happy", Play::once);
    if (fitting.sound) playEffect(fitting.sound);
    burstAt(fitting.burst, fitting.burstWait);
    (this->*fitting.putOn)(tool);
}

void Phase4::grant(Tool& tool, float praiseWait) {
    shrinkIcon(tool.facts->id);
    scheduleOnce(&Phase4::Appreciation, praiseWait);
}

// The check, a second from now, is asked for only once the icon has gone. Asked for at once, it
// could merge with an earlier one that comes too soon, and the child would never leave.
void Phase4::checkAfterShrink() {
    constexpr float kShrink = ThoughtBubble::kShrinkSeconds;
    run(delay(kShrink), call([this] { scheduleOnce(&Phase4::check_Complete, 1 - kShrink); }));
}

void Phase4::sendHome(Tool& tool) {
    tool.dragged->stopAllActions();
    park(tool.dragged);
    showAt(tool.shelf, tool.facts->home);
    tool.target->setScale(0);
}

void Phase4::dropHeldTool() {
    settingPanel->ShowSettingPanel();
    if (Tool* const tool = std::exchange(held, nullptr)) {
        (this->*tool->facts->handling.release)(*tool);
    }
}

}  // namespace sunquill::beach
