#pragma once

#include <algorithm>
#include <array>
#include <functional>

#include "Classes/kit/Engine.h"
#include "engine/core/Services.h"

namespace sunquill::checkin {

enum class Voice { boy, girl };

struct Guest {
    const char* skeleton;
    const char* photo;  // in the passport on the monitor
    float photoY;
    int z;
    Voice voice;
    Color skin;

    bool isBoy() const { return voice == Voice::boy; }
};

inline constexpr std::array<Guest, 6> kGuests{{
    {"Boy_01_P6", "small_caracter_1.png", 265, 0, Voice::boy, {0xb0, 0x70, 0x3f}},
    {"Boy_02_P6", "small_caracter_2.png", 270, 0, Voice::boy, {0xff, 0xd9, 0xb8}},
    {"Girl_01_P6", "small_caracter_3.png", 270, 2, Voice::girl, {0xff, 0xd6, 0xbd}},
    {"Girl_02_P6", "small_caracter_4.png", 265, 0, Voice::girl, {0xc4, 0x85, 0x5a}},
    {"Girl_03_P6", "small_caracter_5.png", 265, 0, Voice::girl, {0xfc, 0xdc, 0xae}},
    {"Girl_04_P6", "small_caracter_6.png", 265, 0, Voice::girl, {0xed, 0xb6, 0x87}},
}};

// Who has come to the desk in this round of six. It outlives the scenes and the visits.
class GuestBook {
public:
    // The number, from 1, of a random guest who has not come yet. A full book starts a new round.
    int drawGuest();

    void noteKeyCard() { keyCardGiven = true; }

    bool isFull() const { return std::ranges::all_of(CharDone, std::identity{}); }
    // All six have come, and at least one has been given a key card.
    bool isRoundDone() const { return isFull() && keyCardGiven; }

private:
    std::array<bool, kGuests.size()> CharDone{};  // for each guest: has been drawn
    bool keyCardGiven = false;
};

inline GuestBook& guestBook() { return service<GuestBook>(); }

}  // namespace sunquill::checkin
