// What all the treatments share: their two tools, marks, targets and arrows.

#include "Classes/firstaid/Phase8.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/Pointers.h"

namespace sunquill::firstaid {

// Targets and arrows come with the tools, so that a tool works from the moment it can be taken.
void Phase8::all_toll_ran_move() {
    playEffect("YOU WILL BE OK NOW .mp3");
    for (Tool* const tool : {&firstTool, &secondTool}) {
        // The treatment pointers must be set by now, so ran_no_pass has to come first.
        tool->sprite = addSprite(this, tool->treatment->toolPicture, tool->slot, {.z = kToolZ});
        perform(tool->treatment->addProps);
    }
    panel_open();
    second_tools_all_injaty();
    fist_tools_all_injaty();
    all_hint_injaury_second();
    all_hint_injaury_fist();
    schedule(&Phase8::ran_effect, 1, 2);
}

void Phase8::panel_open() {
    toolPanel = addSprite(this, "phase8_panel.png", {938, 411}, {.z = 2});
    toolState = ToolState::idle;
    setTouchEnabled(true);
}

void Phase8::ran_effect() {
    (pulseToggle ? secondTool : firstTool).sprite->run(squeeze(0.7f, 0.85f));
    // The toggle makes the two tools take turns at pulsing, one for each call.
    pulseToggle = !pulseToggle;
}

// A treatment may leave steps out. The syrup, for one, has no addMarks, and such an empty step is
// passed over.
void Phase8::perform(Step step) {
    if (step) (this->*step)();
}

SkeletonSprite* Phase8::addMark(const std::string& picture, const char* bone, Point offset,
                                Follows follows) {
    SkeletonSprite* const mark = SkeletonSprite::pinned(picture, patient, bone, offset);
    // Follows::scale takes only the bone's scaling, scaleAndTurn takes its rotation too, and
    // nothingElse takes neither.
    mark->CanUpdateScaling(follows != Follows::nothingElse);
    mark->CanUpdateRotation(follows == Follows::scaleAndTurn);
    return mark;
}

Sprite* Phase8::addHidden(const std::string& picture, Point position, int z) {
    return addSprite(this, picture, position, {.z = z, .visible = false});
}

Sprite* Phase8::addArrow(Point tip, float rotation) {
    return addSprite(this, kArrowPicture, tip,
                     {.z = kToolZ, .rotation = rotation, .anchor = kArrowTip, .visible = false});
}

Sprite* Phase8::addJumpingArrow(Point tip, float rotation) {
    Sprite* const arrow = addArrow(tip, rotation);
    arrow->run(forever(jump(1.5f, 10)));
    return arrow;
}

void Phase8::pickUpTool(Tool& tool) {
    // One tool at a time: the state stays busy until a release or completeRound, and a tool whose
    // round is closed is no longer selectable.
    if (toolState != ToolState::idle || !tool.selectable) return;
    if (!isTouched(tool.sprite, touchPoint)) return;
    toolState = ToolState::busy;
    tool.held = true;

    // A pulse still under way would undo the size that the treatment gives its tool.
    unschedule(&Phase8::ran_effect);
    tool.sprite->stopAllActions();
    tool.sprite->setScale(1);
    tool.sprite->setZOrder(kHeldZ);
    otherThan(tool).sprite->setOpacity(kUsedOpacity);

    glance(tool.toolLook);
    playEffect("tap button.mp3");
    // The exchange clears the flag whether or not the treatment has a voice, so a line is spoken
    // at the first pick-up and not again when the tool is taken back up.
    if (std::exchange(tool.voicePending, false) && tool.treatment->voice) {
        playEffect(tool.treatment->voice);
    }
    perform(tool.treatment->pickUp);
}

void Phase8::dragTool(Tool& tool) {
    if (!tool.held || !tool.treatment->drag) return;
    settingPanel->HideSettingPanel();
    perform(tool.treatment->drag);
}

void Phase8::releaseTool(Tool& tool) {
    // held is cleared even when there is no release step. In that case the tool is not put back
    // and toolState stays busy, which keeps both tools locked while the treatment goes on without
    // a held tool.
    if (!std::exchange(tool.held, false) || !tool.treatment->release) return;
    putBack(tool);
    offerOtherThan(tool);
    toolState = ToolState::idle;
    perform(tool.treatment->release);
}

// The tool has arrived, and from here on its treatment leads it.
void Phase8::reachInjury(Tool& tool, Node* arrow) {
    // With held cleared, dragTool and releaseTool return at once for this tool. toolState is left
    // busy, so nothing else can be picked up until completeRound.
    tool.held = false;
    arrow->setVisible(false);
    settingPanel->ShowSettingPanel();
}

void Phase8::putBack(Tool& tool) {
    tool.sprite->setPosition(tool.slot);
    tool.sprite->setZOrder(kToolZ);
    tool.sprite->setVisible(true);
}

void Phase8::offerOtherThan(const Tool& tool) {
    const Tool& other = otherThan(tool);
    // A tool whose round is over keeps its dimmed look.
    if (other.roundPending) other.sprite->setOpacity(kOpaque);
}

void Phase8::closeRound(Tool& tool) {
    tool.roundPending = false;
    tool.selectable = false;
    tool.held = false;
}

void Phase8::completeRound(Tool& tool) {
    // Closing comes first, so that this tool can't be taken again once the state below returns to
    // idle.
    closeRound(tool);
    putBack(tool);
    tool.sprite->setOpacity(kUsedOpacity);
    offerOtherThan(tool);
    toolState = ToolState::idle;
    glance("Ideal_Happy");
}

void Phase8::tools_complt_particl(Point position) { addBurst(this, kTaskBurst, position, 30); }

}  // namespace sunquill::firstaid
