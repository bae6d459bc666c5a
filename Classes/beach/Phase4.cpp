/*
 * Runs one child's scene from its building to the loading of the next. init takes a row of the
 * child table, builds the scene and starts the timers for looks, hints and the thought bubble. As
 * wishes are granted their icons shrink, and check_Complete sends the child off once the icons are
 * small enough for the layout. walkOff then times the reward and navigate, which reloads the
 * scene. The child counter and BeachProgress carry over from scene to scene.
 */
#include "Classes/beach/Phase4.h"

#include "Classes/kit/Looks.h"

namespace sunquill::beach {
namespace {

constexpr float kIdleHintWait = 30;
constexpr Point kBeyondLeftEdge{-300, 162};

}  // namespace

void Phase4::init() {
    open({"Phase4", &SceneSnapshotFlags::isPhase4});
    // The old count picks the row and the new one stays: 0 gives Girl_01 and leaves 1, which is
    // what isFirstChild tests. So this must come before the builders that ask it.
    child = &BeachChildTable.at(globals().character++);

    // The order matters: addOutfit needs the skeleton from addChildFigure and the tool facts from
    // addShelves, and addArrows and addDragCopies need those facts too.
    addBeach();
    addChildFigure();
    addTap();
    addShelves();
    addThoughtBubble();
    addOutfit();
    addArrows();
    addDragCopies();
    addWaterDrops();
    addHoldLabel();
    addHintLayer();
    addBurstLayer();
    addSettingPanel();

    schedule(&Phase4::Expression, kLookInterval, kFirstLookWait);
    awaitSadness();
    scheduleOnce(&Phase4::hint_Action, 2);
    if (!isFirstChild()) scheduleOnce(&Phase4::rand_Hint, kIdleHintWait);
    if (std::exchange(progress().welcomeSound_Phase4, false)) {
        scheduleOnce(&Phase4::welcome_Sound, 1.5f);
    }
}

void Phase4::hint_Action() {
    setTouchEnabled(true);
    glance("Ideal_Up_Right_around_EB_Normal");
    thoughtBubble->run(scaleTo(0.3f, 1, Ease::backOut));
}

void Phase4::shrinkIcon(ToolId id) {
    thoughtBubble->shrinkIcon(id);
    // The sparkle waits until the icon has had time to shrink.
    scheduleOnce(&Phase4::hint_Particle, 0.6f);
}

void Phase4::hint_Particle() {
    if (thoughtBubble->sparkleOnce()) return;
    if (thoughtBubble->request().layout().lastSparkleEndsTouch &&
        thoughtBubble->areIconsDownTo(0)) {
        setTouchEnabled(false);
    }
}

void Phase4::check_Complete() {
    if (!isFirstChild()) scheduleOnce(&Phase4::rand_Hint, kIdleHintWait);
    // The scale that counts as gone depends on the layout, so the child may leave before the icons
    // have reached 0.
    if (!thoughtBubble->areIconsDownTo(thoughtBubble->request().layout().goneScale)) return;

    // No touch ends from here on, so whatever is in the hand is put back now.
    setTouchEnabled(false);
    dropHeldTool();
    for (Tool& each : tools) sendHome(each);
    if (designPanel) designPanel->slideOut(0.5f);
    walkOff();
}

void Phase4::walkOff() {
    const RequestLayout& layout = thoughtBubble->request().layout();
    burstAt({492, 406}, layout.burstWait);
    thoughtBubble->setScale(0);
    childSkeleton->run(delay(layout.walkOffWait), moveTo(layout.walkOffSeconds, kBeyondLeftEdge));
    // Without this, a look that falls due could still change the animation of the leaving child.
    unschedule(&Phase4::Expression);
    unschedule(&Phase4::sad_Expression);
    scheduleOnce(&Phase4::phase_Complete, 2);
    // The reload comes at 4 seconds whatever the layout says, so walkOffWait and walkOffSeconds
    // together must stay below that for the walk to be seen to its end.
    scheduleOnce(&Phase4::navigate, 4);
}

void Phase4::phase_Complete() {
    // The flag outlives the scene, so the reward follows the first child who leaves and is not
    // repeated for the others.
    if (!std::exchange(progress().character1_Complete, false)) return;
    pulseNextLevelItem();
    addLevelBurst(this);
}

void Phase4::navigate() {
    if (hasLeft()) return;
    if (child == &BeachChildTable.back()) {
        // After the sixth child the count stands at 6, and at() would throw in the next init if it
        // were not set back.
        globals().character = 0;
        progress().is_FirstTime = true;
    }
    reload(&scene);
}

}  // namespace sunquill::beach
