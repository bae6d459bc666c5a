/*
 * Turns three stored choices into pictures on the room boy's skeleton. Each row of the slot table
 * ties one named slot to a category, and a category can own several slots, so a single choice
 * changes two or three pictures. A new choice has to be written through outfitChoice before
 * wearChoice or wearOutfit is called, since both read it from there.
 */
#include "Classes/bedroom/Outfit.h"

#include <array>

#include "Classes/shell/Globals.h"

namespace sunquill::bedroom {
namespace {

struct OutfitSlot {
    OutfitCategory category;
    const char* name;
    const char* pictures;  // filled with the category's choice
};

constexpr std::array<OutfitSlot, 7> OutfitSlots{{
    {OutfitCategory::dress, "Dress", "phase2_character_dress-front0%d.png"},
    {OutfitCategory::dress, "Dress_Back_Part", "phase2_character_dress-back0%d.png"},
    {OutfitCategory::dress, "R_Slive", "phase2_dress-front0%d-R.png"},
    {OutfitCategory::apron, "Aron_Front", "phase2_character_aron-front0%d.png"},
    {OutfitCategory::apron, "Aron_Back", "phase2_character_aron-back0%d.png"},
    {OutfitCategory::shoes, "L_shoes", "shoes0%d-L.png"},
    {OutfitCategory::shoes, "R_Shoes", "shoes0%d-R.png"},
}};

void fill(SkeletonAnimation* roomBoy, const OutfitSlot& slot) {
    // A dress choice of 3 puts "phase2_character_dress-front03.png" into the slot "Dress".
    roomBoy->setSlotPicture(slot.name, format(slot.pictures, outfitChoice(slot.category)));
}

}  // namespace

int& outfitChoice(OutfitCategory category) {
    // Indexed by the enum's value, so the order must match OutfitCategory: apron is 1 and yields
    // cap_check.
    constexpr std::array kChoices{&Globals::dress_check, &Globals::cap_check,
                                  &Globals::shose_check};
    return globals().*kChoices[static_cast<std::size_t>(category)];
}

void wearChoice(SkeletonAnimation* roomBoy, OutfitCategory category) {
    for (const OutfitSlot& slot : OutfitSlots) {
        if (slot.category == category) fill(roomBoy, slot);
    }
}

void wearOutfit(SkeletonAnimation* roomBoy) {
    for (const OutfitSlot& slot : OutfitSlots) fill(roomBoy, slot);
}

SkeletonAnimation* addRoomBoy(Node* parent, Point feet) {
    SkeletonAnimation* const roomBoy = addCharacter(parent, "cleaner", kRoomBoyIdle, feet);
    wearOutfit(roomBoy);
    return roomBoy;
}

}  // namespace sunquill::bedroom
