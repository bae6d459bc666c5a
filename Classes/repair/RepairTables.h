#pragma once

#include <array>

#include "Classes/kit/Engine.h"

// The facts of the room that several of its tasks share.

namespace sunquill::repair {

// Also the tag of the tool's button and the number in its two pictures.
enum class ToolNumber { hammer = 1, wire, gas, plaster, glass, photo };
inline constexpr std::array kAllTools{ToolNumber::hammer,  ToolNumber::wire,  ToolNumber::gas,
                                      ToolNumber::plaster, ToolNumber::glass, ToolNumber::photo};
inline constexpr int kToolCount = kAllTools.size();

constexpr std::size_t indexOf(ToolNumber number) { return static_cast<std::size_t>(number) - 1; }

inline constexpr int kViewZ = 10000;

// The arrows that show where the tool in the hand is wanted.
enum Marker {
    markerBedBack,
    markerBedFront,
    markerCrackM,
    markerCrackL,
    markerWindow,
    markerPhoto,
    markerBulbLeft,
    markerBulbRight,
    markerGasInlet,
    kMarkerCount
};

struct BedHalfFacts {
    Marker marker;
    Point hammerAt;
    Point burst;
    const char* mended;
};
enum BedHalfIndex { bedFront, bedBack };
inline constexpr std::array<BedHalfFacts, 2> kBedHalves{{
    {markerBedFront, {544, 132}, {518, 211}, "Phase3_full_front-part.png"},
    {markerBedBack, {535, 391}, {502, 461}, "Phase3_full_back-part.png"},
}};

struct CrackFacts {
    Marker marker;
    Rect rubbed;
    Point burst;
};
enum CrackIndex { crackL, crackM };
inline constexpr std::array<CrackFacts, 2> kCracks{{
    {markerCrackL, {66, 364, 50, 50}, {53, 369}},
    {markerCrackM, {635, 575, 50, 50}, {649, 563}},
}};

struct BulbFacts {
    Marker marker;  // its box is the wire's target
    Point position;
    Point wireAt;
    Point burst;
};
enum BulbIndex { bulbLeft, bulbRight };
inline constexpr std::array<BulbFacts, 2> kBulbs{{
    {markerBulbLeft, {285, 529}, {280, 524}, {285, 525}},
    {markerBulbRight, {730, 529}, {723, 517}, {736, 532}},
}};

}  // namespace sunquill::repair
