/*
 * Runs the wiring puzzle, in which the finger drags unseen handles while the visible wire pieces
 * only shake in their places. A touch on a handle goes to grab, moves carry the handle and the
 * wire's tail, and join follows as soon as the two handles of a wire meet. Each join swaps the
 * pieces for the full wire and schedules a check, which readies the bulb and leaves once all three
 * are joined. heldEnd says whether a drag is on, and letGo alone clears it, for a lift, a join or
 * a departure. Timed hints run beside all this.
 */
#include "Classes/repair/phase_3_wire_part.h"

#include <algorithm>

#include "Classes/repair/Phase3.h"
#include "Classes/shell/GoogleAnalytics.h"
#include "engine/particles/ParticleSystem.h"

namespace sunquill::repair {
namespace {

using enum phase_3_wire_part::WireColour;

// The rows of kWires are looked up by WireColour, so they must stay in the order red, blue,
// yellow.
struct WireFacts {
    std::array<Point, 2> ends;    // left and right
    std::array<Point, 2> pieces;  // where their pictures stand
    int pieceNumber;
    const char* full;
    Point fullAt;
    const char* tail;
    Point burst;
};
// clang-format off
constexpr std::array<WireFacts, 3> kWires{{
    // ends                      pieces                      number full                           fullAt      tail                      burst
    {{{{332, 495}, {699, 544}}}, {{{522, 384}, {512, 388}}}, 2,     "phase3_wire_red-full.png",    {519, 384}, "Z_redWireTail.plist",    {516, 514}},
    {{{{393, 399}, {690, 470}}}, {{{510, 413}, {512, 388}}}, 1,     "phase3_wire_blue-full.png",   {511, 383}, "Z_blueWireTail.plist",   {516, 414}},
    {{{{366, 263}, {679, 314}}}, {{{514, 389}, {514, 389}}}, 3,     "phase3_wire_yellow-full.png", {511, 378}, "Z_yellowWireTail.plist", {516, 268}},
}};
// clang-format on
constexpr std::array kColours{red, blue, yellow};
// Indexed by Side, with the left picture first. The blue wire has piece number 1, so its left
// piece is "phase3_wire_left_side1.png".
constexpr std::array kPiecePictures{"phase3_wire_left_side%d.png", "phase3_wire_right_side%d.png"};

constexpr int kSparkZ = 30;
constexpr int kHintZ = 40;
constexpr int kBurstZ = 50;

}  // namespace

void phase_3_wire_part::init() {
    bath_hint1 = addChild(HintAnimation::create(), kHintZ);
    growIn(0.2f, kWindowCentre);
    addSprite(contentLayer, "phase3_wire_popup-back.png", kWindowCentre);
    // The wires are added between the two halves of the popup, so that its front is drawn over
    // them.
    addWires();
    addSprite(contentLayer, "phase3_popup-front.png", kWindowCentre);
    addCloseButton();
    GoogleAnalytics::sendScreen("sunquill_phase_3_wire_part");
    // The sparks are placed at the handles, so addWires has to come first.
    sprk_particl();
    fist_wire_hint();
}

void phase_3_wire_part::addWires() {
    for (const WireColour colour : kColours) {
        const WireFacts& facts = kWires[colour];
        for (const Side side : {left, right}) {
            End& end = wires[colour].ends[side];
            end.piece = addSprite(contentLayer, format(kPiecePictures[side], facts.pieceNumber),
                                  facts.pieces[side]);
            end.handle = addHitBox(contentLayer, facts.ends[side], 0.8f);
        }
        wires[colour].full = addSprite(contentLayer, facts.full, facts.fullAt, {.visible = false});
    }
}

void phase_3_wire_part::sprk_particl() {
    for (const WireColour colour : kColours) {
        for (End& end : wires[colour].ends) {
            end.spark = addParticles(this, "mobile_short_circuit_paricale copy.plist",
                                     end.handle->position(), {.z = kSparkZ});
        }
        wires[colour].tail = addParticles(this, kWires[colour].tail, kParked, {.z = kSparkZ});
    }
}

// One second of waiting and one of movement fill the two seconds before the next hint. A joined
// wire shows no hand but still takes its two seconds: with red joined early, the blue hint comes
// no sooner.
void phase_3_wire_part::hintWire(WireColour colour, void (phase_3_wire_part::*next)()) {
    bath_hint1->HideHint();
    if (!wires[colour].joined) {
        const auto [from, to] = kWires[colour].ends;
        bath_hint1->OneWayHintAnimation({.from = from, .to = to, .wait = 1, .moveSeconds = 1});
    }
    scheduleOnce(next, 2);
}

void phase_3_wire_part::touchesBegan(Touches touches) {
    if (heldEnd) return;
    // Where handles overlap, a left end wins over a right one, and then red over blue over yellow.
    for (const Side side : {left, right}) {
        for (const WireColour colour : kColours) {
            const Wire& wire = wires[colour];
            if (!wire.joined && isTouched(wire.ends[side].handle, pointOf(touches))) {
                return grab({colour, side});
            }
        }
    }
}

void phase_3_wire_part::touchesMoved(Touches touches) {
    if (!heldEnd) return;
    Wire& wire = wires[heldEnd->colour];
    wire.tail->setPosition(pointOf(touches));
    wire.ends[heldEnd->side].handle->setPosition(pointOf(touches));
    // This hides only the hint now showing; the chain of timers runs on, and the next open wire
    // still gets its turn.
    bath_hint1->HideHint();
    playJointSound();
    if (meets(wire.ends[left].handle, wire.ends[right].handle)) join(heldEnd->colour);
}

void phase_3_wire_part::touchesEnded(Touches /*touches*/) { letGo(); }

void phase_3_wire_part::grab(HeldEnd end) {
    heldEnd = end;
    const auto hop = [](float height) { return forever(jump(0.2f, height, 5)); };
    const bool lively = end.colour == blue && end.side == left;
    // These hops never end by themselves; letGo has to stop them.
    wires[end.colour].ends[left].piece->run(hop(1));
    wires[end.colour].ends[right].piece->run(hop(lively ? 5 : 1));
}

void phase_3_wire_part::letGo() {
    if (!heldEnd) return;
    const auto [colour, side] = *std::exchange(heldEnd, std::nullopt);
    Wire& wire = wires[colour];
    // The handle returns to its starting point, so a failed drag can begin again from the same
    // place.
    wire.ends[side].handle->setPosition(kWires[colour].ends[side]);
    for (const End& end : wire.ends) end.piece->stopAllActions();
    wire.tail->setPosition(kParked);
    wire.tail->restart();
}

void phase_3_wire_part::playJointSound() {
    // The pending timer serves as the lock: moves start no new sound for half a second, then
    // sound_mange cuts the sound off and the next move may play it again.
    if (isScheduled(&phase_3_wire_part::sound_mange)) return;
    jointSoundId = playEffect("cable joint.mp3");
    scheduleOnce(&phase_3_wire_part::sound_mange, 0.5f);
}

void phase_3_wire_part::join(WireColour colour) {
    // letGo needs heldEnd to find the wire and then empties it, so further moves of the same
    // finger do nothing. The colour was passed by value and outlives that.
    letGo();
    Wire& wire = wires[colour];
    wire.joined = true;
    wire.full->setVisible(true);
    for (const End& end : wire.ends) {
        end.piece->setVisible(false);
        park(end.spark);
    }
    scheduleOnce(&phase_3_wire_part::phase_Complete, 0.1f);
    process_done(colour);
}

void phase_3_wire_part::process_done(WireColour colour) {
    addBurst(this, kTaskBurst, kWires[colour].burst, kBurstZ);
}

void phase_3_wire_part::phase_Complete() {
    if (!std::ranges::all_of(wires, &Wire::joined)) return;
    room().bulb_OnReady();
    leave(0.5f);
}

void phase_3_wire_part::close_Action() {
    closeButton.item->run(forever(jump(0.2f, 3, 50)));
    room().phase3_TouchOn();
    playEffect("tap button.mp3");
    leave(1);
}

void phase_3_wire_part::leave(float seconds) {
    wire_view_enter = false;
    letGo();
    // The sound is cut here at once, without waiting for its half-second timer.
    sound_mange();
    bath_hint1->HideHint();
    for (const Wire& wire : wires) {
        wire.tail->stop();
        for (const End& end : wire.ends) {
            end.spark->stop();
            park(end.spark);
        }
    }
    shrinkAway(seconds);
}

}  // namespace sunquill::repair
