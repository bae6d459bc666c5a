// The table of the eleven tools, and what they all do alike in the hand.

#include "Classes/beach/Phase4.h"

namespace sunquill::beach {
namespace {

constexpr Point kAboveFinger{0, 50};
constexpr int kDraggedZ = 10;

constexpr const char* kLookUp = "Ideal_Up_around_EB_Normal";
constexpr const char* kLookDown = "Ideal_Down_around_EB_Normal";
constexpr const char* kLookLeft = "Ideal_Left_around_EB_Normal";
constexpr const char* kLookRight = "Ideal_Right_around_EB_Normal";
constexpr const char* kLookDownLeft = "Lookaround_Down_Left_Normal";
constexpr const char* kLookDownRight = "Lookaround_Down_Right_Normal";
constexpr const char* kHandedOver = "object put in hand.mp3";

}  // namespace

// clang-format off
constinit const std::array<Phase4::ToolFacts, kToolCount> Phase4::kTools = [] {
    constexpr Handling kOneStep{&Phase4::pick, &Phase4::fitAtTarget, &Phase4::sendHome};
    constexpr Handling kFilled{&Phase4::pickUpGun, &Phase4::dragGun, &Phase4::releaseGun};
    constexpr Handling kSprayed{&Phase4::pick, &Phase4::sprayChild, &Phase4::releaseSpray};
    constexpr Handling kPumped{&Phase4::pickUpTube, &Phase4::dragTube, &Phase4::releaseTube};
    constexpr Fitting kRoundWaist{&Phase4::putOnTube, kLookDown, {504, 363}, kHandedOver};

    using enum ToolId;
    return std::array<ToolFacts, kToolCount>{{
        {cap,      "Ph4_cap-used.png",   {75, 492},  0,  kCapArrow,     kLookLeft,      kOneStep,
         {&Phase4::putOnCap, kLookUp, {502, 654}}},
        {gun,      "Ph4_gun.png",        {64, 378},  1,  kGunArrow,     kLookLeft,      kFilled,
         {&Phase4::shootGun, "Gun", {405, 369}, nullptr, 2}},
        {flippers, "Ph4_flipper.png",    {206, 247}, 2,  kFlipperArrow, kLookDownLeft,  kOneStep,
         {&Phase4::putOnFlippers, kLookDown, {496, 188}, kHandedOver}},
        {towel,    "Ph4_towel.png",      {966, 512}, 3,  kTowelArrow,   kLookRight,     kOneStep,
         {&Phase4::putOnTowel, kLookLeft, {539, 474}}},
        {bucket,   "Ph4_bucket.png",     {816, 302}, 4,  kBucketArrow,  kLookDownRight, kOneStep,
         {&Phase4::putOnBucket, kLookDownRight, {593, 356}, kHandedOver}},
        {spray,    "Ph4_spray.png",      {909, 406}, 5,  kSprayArrow,   kLookDownRight, kSprayed,
         {nullptr, nullptr, {499, 390}}},
        {mask,     "Ph4_mask.png",       {948, 275}, 6,  kMaskArrow,    kLookDownRight, kOneStep,
         {&Phase4::putOnMask, nullptr, {497, 568}, "bubble mask.mp3"}},
        {ball,     "Ph4_basketball.png", {938, 149}, 7,  kBallArrow,    kLookDownRight, kOneStep,
         {&Phase4::putOnBall, kLookDownRight, {578, 379}, kHandedOver}},
        {tube3,    "Ph4_tube03.png",     {77, 241},  8,  kTube3Arrow,   kLookDownLeft,  kPumped,
         kRoundWaist, 3},
        {tube1,    "Ph4_tube01.png",     {92, 103},  9,  kTube1Arrow,   kLookDownLeft,  kPumped,
         kRoundWaist, 1},
        {tube2,    "Ph4_tube02.png",     {167, 112}, 10, kTube2Arrow,   kLookDownLeft,  kPumped,
         kRoundWaist, 2},
    }};
}();
// clang-format on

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
