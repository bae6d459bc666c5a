#pragma once

#include <array>
#include <optional>

#include "Classes/kit/HintAnimation.h"
#include "Classes/repair/RepairView.h"

namespace sunquill::repair {

// The view in which a bulb is wired: three cut wires, each joined by dragging either of its ends
// on to the other.
class phase_3_wire_part : public Screen<phase_3_wire_part, RepairView> {
public:
    enum WireColour { red, blue, yellow };

    void init();
    bool isOpen() const { return wire_view_enter; }
    void close_Action() override;

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    enum Side { left, right };

    struct End {
        Sprite* piece = nullptr;
        Sprite* handle = nullptr;  // never seen: what the finger takes and moves
        ParticleSystem* spark = nullptr;
    };
    struct Wire {
        std::array<End, 2> ends;
        Sprite* full = nullptr;
        ParticleSystem* tail = nullptr;  // follows the held end
        bool joined = false;
    };
    struct HeldEnd {
        WireColour colour;
        Side side;
    };

    void addWires();
    void sprk_particl();  // adds the sparks and the tails

    // The hand shows each open wire once, and then goes.
    void fist_wire_hint() { hintWire(red, &phase_3_wire_part::second_wire_hint); }
    void second_wire_hint() { hintWire(blue, &phase_3_wire_part::third_wire_hint); }
    void third_wire_hint() { hintWire(yellow, &phase_3_wire_part::hint_int); }
    void hint_int() { bath_hint1->HideHint(); }
    void hintWire(WireColour colour, void (phase_3_wire_part::*next)());

    void grab(HeldEnd end);
    void letGo();
    void playJointSound();
    void sound_mange() { audio().stopEffect(jointSoundId); }  // cuts that sound off
    void join(WireColour colour);
    void process_done(WireColour colour);  // the burst of a join
    void phase_Complete();                 // finishes the view, if every wire is joined
    void leave(float seconds);

    std::array<Wire, 3> wires;
    std::optional<HeldEnd> heldEnd;
    HintAnimation* bath_hint1 = nullptr;  // the hand that shows a drag
    EffectId jointSoundId = kNoEffect;
    bool wire_view_enter = true;  // neither closed nor finished
};

}  // namespace sunquill::repair
