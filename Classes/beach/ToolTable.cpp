// The eleven tools: where each lies, how it is handled, and what follows when it is given.

#include "Classes/beach/Phase4.h"

namespace sunquill::beach {
namespace {

constexpr const char* kLookUp = "Ideal_Up_around_EB_Normal";
constexpr const char* kLookDown = "Ideal_Down_around_EB_Normal";
constexpr const char* kLookLeft = "Ideal_Left_around_EB_Normal";
constexpr const char* kLookRight = "Ideal_Right_around_EB_Normal";
constexpr const char* kLookDownLeft = "Lookaround_Down_Left_Normal";
constexpr const char* kLookDownRight = "Lookaround_Down_Right_Normal";
// A row that names no sound leaves it null, and fitAtTarget then plays none.
constexpr const char* kHandedOver = "object put in hand.mp3";

}  // namespace

// clang-format off
constinit const std::array<Phase4::ToolFacts, kToolCount> Phase4::kTools = [] {
    // Each Handling lists what runs on picking up, on every move while the tool is wanted, and on
    // letting go. For these tools fitAtTarget clears `held` on success, so letting go afterwards
    // does not call sendHome.
    constexpr Handling kOneStep{&Phase4::pick, &Phase4::fitAtTarget, &Phase4::sendHome};
    constexpr Handling kFilled{&Phase4::pickUpGun, &Phase4::dragGun, &Phase4::releaseGun};
    constexpr Handling kSprayed{&Phase4::pick, &Phase4::sprayChild, &Phase4::releaseSpray};
    // dragTube first looks for the pump and, once the tube is inflated, hands over to fitAtTarget,
    // so a tube needs a Fitting just as the one-step tools do.
    constexpr Handling kPumped{&Phase4::pickUpTube, &Phase4::dragTube, &Phase4::releaseTube};
    constexpr Fitting kRoundWaist{&Phase4::putOnTube, kLookDown, {504, 363}, kHandedOver};

    using enum ToolId;
    // The rows do not follow the numbering of ToolId: the cap is number 2 but stands in row 0. A
    // null look, as for the mask, makes fitAtTarget show "Ideal_Happy" at once instead of queueing
    // it. The spray has no function to put it on because sprayChild never goes through
    // fitAtTarget; spray_EndAction reads only its burst point. The last number of a tube row goes
    // into its picture names, so tube3 with 3 shows "Ph4_Air_tube003.png" on the pump.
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

}  // namespace sunquill::beach
