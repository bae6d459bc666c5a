// The six categories, and the furnishings that each one changes.

#include <algorithm>

#include "Classes/decorate/Phase7.h"

namespace sunquill::decorate {

// Rows are found by position, not by name, so they must stand in the order of `DecorCategory`:
// `lamps` has the value 4 and takes row 3, counted from 0. A new category needs its enumerator,
// its row here and a higher `kCategoryCount` together. The pictures have a fixed 0 before the
// number, which suits variants of one digit.
const Phase7::Category& Phase7::factsOf(DecorCategory category) {
    // clang-format off
    static constexpr std::array<Category, kCategoryCount> kCategories{{
        // itemPictures                        onItem                           textureChange                       list                 secondPageY
        {"Phase7_Pannel_bed0%d.png",           &Phase7::bed_MenuAction,         &Phase7::bed_TextureChange,         {{54, 10}, 50, -30}, 400},
        {"Phase7_Pannel_floor0%d.png",         &Phase7::floor_MenuAction,       &Phase7::floor_TextureChange,       {{59, 10}, 50, -10}, 380},
        {"Phase7_Pannel_window0%d.png",        &Phase7::window_MenuAction,      &Phase7::window_TextureChange,      {{54, 10}, 50, -30}, 400},
        {"Phase7_Pannel_Lamp0%d.png",          &Phase7::lamp_MenuAction,        &Phase7::lamp_TextureChange,        {{54, 10}, 5, -30},  390},
        {"Phase7_Pannel_wall0%d.png",          &Phase7::wall_MenuAction,        &Phase7::wall_TextureChange,        {{59, 10}, 50, -40}, 400},
        {"Phase7_Pannel_bed_back_part0%d.png", &Phase7::bedBackPart_MenuAction, &Phase7::bedBackPart_TextureChange, {{56, 10}, 50, -30}, 400},
    }};
    // clang-format on
    return kCategories[indexOf(category)];
}

// Returns every sprite that a category governs, including those that the chosen variant hides. The
// window brings the door along, and the back part of the bed brings a bedside table.
std::span<const Phase7::Furnishing> Phase7::furnishingsOf(DecorCategory category) {
    constexpr Variants kAll{1, kVariantCount};
    // The low and high ranges meet without a gap or an overlap, so each variant from 1 to 8 shows
    // exactly one of the two sets. Lamp variant 6 shows the upper pair and hides the lower. This
    // also lets both sets share the same two flying lamps, since one variant never needs them
    // twice.
    constexpr Variants kLow{1, 4};
    constexpr Variants kHigh{5, kVariantCount};
    // clang-format off
    static constexpr auto kFurnishings = std::to_array<Furnishing>({
        // category   variants pictures                       sprite                   flyingCopy                target      burst
        {bed,         kAll,    "Phase7_bed0%d.png",           &Phase7::bedSprite,      &Phase7::flyingBed,       {485, 333}, {485, 333}},
        {floor,       kAll,    "Phase7_floor0%d.png",         &Phase7::floorSprite,    &Phase7::flyingFloor,     {479, 300}, {479, 177}},
        {window,      kAll,    "Phase7_window0%d.png",        &Phase7::windowSprite,   &Phase7::flyingWindow,    {519, 689}, {519, 688}},
        {window,      kAll,    "Phase7_door0%d.png",          &Phase7::doorSprite,     &Phase7::flyingDoor,      {60, 476},  {62, 463}},
        {lamps,       kLow,    "Phase7_lamp0%d.png",          &Phase7::lampRight,      &Phase7::flyingLampRight, {677, 450}, {675, 455}},
        {lamps,       kLow,    "Phase7_lamp0%d.png",          &Phase7::lampLeft,       &Phase7::flyingLampLeft,  {263, 450}, {264, 461}},
        {lamps,       kHigh,   "Phase7_lamp0%d.png",          &Phase7::upperLampRight, &Phase7::flyingLampRight, {641, 521}, {643, 522}},
        {lamps,       kHigh,   "Phase7_lamp0%d.png",          &Phase7::upperLampLeft,  &Phase7::flyingLampLeft,  {308, 520}, {304, 520}},
        {wall,        kAll,    "Phase7_wall0%d.png",          &Phase7::wallSprite,     &Phase7::flyingWall,      {513, 387}, {513, 587}},
        {bedBackPart, kAll,    "Phase7_bed_back_part0%d.png", &Phase7::bedBackSprite,  &Phase7::flyingBedBack,   {475, 400}, {473, 483}},
        {bedBackPart, kLow,    "Phase7_table0%d.png",         &Phase7::tableLow,       &Phase7::flyingTableLow,  {57, 172},  {39, 163}},
        {bedBackPart, kHigh,   "Phase7_table0%d.png",         &Phase7::tableHigh,      &Phase7::flyingTableHigh, {-20, 342}, {16, 436}},
    });
    // clang-format on
    static_assert(std::ranges::is_sorted(kFurnishings, {}, &Furnishing::category));
    // The binary search works only while the rows are grouped in the order of the enum, which the
    // assertion above checks at compile time. A new row therefore goes next to the others of its
    // category. Asked for `lamps` it yields four neighbouring rows, for `wall` one. The result is
    // a view into the static table, so it stays valid after the return.
    return std::ranges::equal_range(kFurnishings, category, {}, &Furnishing::category);
}

}  // namespace sunquill::decorate
