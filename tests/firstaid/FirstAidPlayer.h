#pragma once

#include "tests/support/Game.h"

namespace sunquill::firstaid {

// Treats the patient of the running level 8, from whatever state the visit is in, by touches
// alone. If that patient is already leaving, it treats the next.
void playFirstAid(Game& game);

// The single steps, for tests that go their own way.

enum class Slot { upper, lower };

inline constexpr const char* kClosingVoice = "TAKE REST AND YOU WILL BE GOOD .mp3";

// The child in the room, as opposed to the one on the popup.
engine::Node* patientOf(Game& game);

// The tool that lies in the slot, greyed or not; null when it is out.
engine::Node* toolIn(Game& game, Slot slot);

// Drags the child from the door to the chair, and returns the moment that the tools are there.
void seatPatient(Game& game);

// Slides the finger to the tip of the first arrow that shows. False when none does.
bool followArrow(Game& game);

// Takes the slot's tool as far as it goes in one stroke.
void useTool(Game& game, Slot slot, engine::Point offCentre = {});

// The same as `playFirstAid`, with a choice of which tool to begin with.
void treatPatient(Game& game, Slot first, engine::Point offCentre = {});

}  // namespace sunquill::firstaid
