#pragma once

#include "Classes/kit/Looks.h"

// What the room boy wears. The choices live in `globals()`, so that they follow him from the
// dressing room into the bedroom.

namespace sunquill::bedroom {

enum class OutfitCategory { dress, apron, shoes };

inline constexpr const char* kRoomBoyIdle = "Ideal";

// The category's choice, 1 .. 6.
int& outfitChoice(OutfitCategory category);

// Puts the chosen things on him: those of one category, or all.
void wearChoice(SkeletonAnimation* roomBoy, OutfitCategory category);
void wearOutfit(SkeletonAnimation* roomBoy);

// The room boy, idle, in the chosen outfit.
SkeletonAnimation* addRoomBoy(Node* parent, Point feet);

}  // namespace sunquill::bedroom
