/*
 * Puts four animated characters on the main screen and lets them change their look from time to
 * time. addCharacters creates the skeletons and schedules one callback for each; a callback hands
 * its own skeleton, its table of looks and an animation name to queueRandomLook. The skeleton
 * pointers are the state these methods share, so addCharacters has to fill them before a callback
 * fires.
 */
#include "Classes/kit/Looks.h"
#include "Classes/shell/Main_Screen.h"

#include <array>

namespace sunquill {
namespace {

// The delay given to schedule for all four callbacks. With the interval also shared, their looks
// fall due together.
constexpr float kOpeningWait = 1.5f;

// Each entry names an animation and, where there is a second string, a sound file. std::to_array
// takes the length from the list, so a look can be added or removed without changing a count. The
// names are plain strings, so the compiler does not notice a misspelt one.
constexpr auto kBoyLooks = std::to_array<Look>({
    {"Ideal_Happy_EB"},
    {"Ideal_Happy"},
    {"Lookaround_Down_Happy", "BOY EYE ROTATE.mp3"},
    {"Lookaround_Down_Left_Happy", "BOY EYE ROTATE LEFT.mp3"},
    {"Lookaround_Down_Right_Happy", "BOY EYE ROTATE RIGHT.mp3"},
    {"Lookaround_Left_Happy", "BOY EYE ROTATE LEFT.mp3"},
    {"Lookaround_Right_Happy", "BOY EYE ROTATE RIGHT.mp3"},
    {"Lookaround_Up_Happy", "BOY EYE ROTATE.mp3"},
    {"Ideal_Up_Left_around_EB_Normal", "BOY EYE ROTATE LEFT.mp3"},
    {"Ideal_Up_Right_around_EB_Normal", "BOY EYE ROTATE RIGHT.mp3"},
    {"Jump_happy", "BOY EYE ROTATE RIGHT.mp3"},
});

// Spellings such as "idel" and "arround" are keys, so keep them as they stand. The sideways looks,
// up or down included, take the left or right sound, while the plain upward and the around looks
// are silent.
constexpr auto kStandingGirlLooks = std::to_array<Look>({
    {"idel_EB"},
    {"idel_down_left_side_looking_EB", "EYE LEFT.mp3"},
    {"idel_down_left_side_looking_happy_EB", "EYE LEFT.mp3"},
    {"idel_down_right_side_looking_EB", "EYE RIGHT.mp3"},
    {"idel_down_right_side_looking_happy_EB", "EYE RIGHT.mp3"},
    {"idel_down_side_looking_EB", "EYE DOWN.mp3"},
    {"idel_down_side_looking_happy_EB", "EYE DOWN.mp3"},
    {"idel_happy"},
    {"idel_happy_EB"},
    {"idel_left_side_looking_EB", "EYE LEFT.mp3"},
    {"idel_left_side_looking_happy_EB", "EYE LEFT.mp3"},
    {"idel_left_side_up_looking_EB", "EYE LEFT.mp3"},
    {"idel_left_side_up_looking_happy_EB", "EYE LEFT.mp3"},
    {"idel_looking_arround_EB"},
    {"idel_looking_arround_happy_EB"},
    {"idel_right_side_looking_EB", "EYE RIGHT.mp3"},
    {"idel_right_side_looking_happy_EB", "EYE RIGHT.mp3"},
    {"idel_right_side_up_looking_EB", "EYE RIGHT.mp3"},
    {"idel_right_side_up_looking_happy_EB", "EYE RIGHT.mp3"},
    {"idel_up_side_looking_EB"},
    {"idel_up_side_looking_happy_EB"},
});

// All but the first of these names also occur in the boy's table, but the sounds come from another
// set, so the two tables cannot be merged.
constexpr auto kSeaGirlLooks = std::to_array<Look>({
    {"Ideal_EB"},
    {"Ideal_Happy"},
    {"Ideal_Happy_EB"},
    {"Lookaround_Down_Happy", "EYE DOWN.mp3"},
    {"Lookaround_Down_Left_Happy", "EYE DOWN.mp3"},
    {"Lookaround_Down_Right_Happy", "EYE RIGHT.mp3"},
    {"Lookaround_Left_Happy", "EYE LEFT.mp3"},
    {"Lookaround_Right_Happy", "EYE RIGHT.mp3"},
    {"Lookaround_Up_Happy"},
});

constexpr auto kBeachGirlLooks = std::to_array<Look>({
    {"idle_stand_iblink"},
    {"idle_stand_looking_arround"},
    {"idle_stand_looking_left_side", "EYE LEFT.mp3"},
    {"idle_stand_looking_right_side", "EYE RIGHT.mp3"},
});

}  // namespace

void Main_Screen::addCharacters() {
    boySkeleton = addCharacter(this, "Boy_02", "Ideal", {80, 417}, {.scale = 0.4f});
    standingGirlSkeleton = addCharacter(this, "Girl_Standing_On_Beach_With_Ball", "idle_stand",
                                        {669, -20}, {.scale = 0.85f});
    seaGirlSkeleton = addCharacter(this, "Sitting In The sea", "Idel", {466, 90}, {.scale = 0.8f});
    beachGirlSkeleton =
        addCharacter(this, "Sitting_Beach_Girl", "idle_stand", {187, 93}, {.scale = 0.2f});

    // The list deduces a single element type, so each callback in it needs the same signature. A
    // further character needs a skeleton, a table, a callback and an entry here.
    for (const auto expression : {&Main_Screen::boy_Expression, &Main_Screen::girl1_Exression,
                                  &Main_Screen::girl2_Exression, &Main_Screen::girl3_Exression}) {
        schedule(expression, kLookInterval, kOpeningWait);
    }
}

void Main_Screen::boy_Expression() { queueRandomLook(boySkeleton, kBoyLooks, "Ideal"); }

void Main_Screen::girl1_Exression() {
    queueRandomLook(standingGirlSkeleton, kStandingGirlLooks, "idel");
}

void Main_Screen::girl2_Exression() { queueRandomLook(seaGirlSkeleton, kSeaGirlLooks, "Ideal"); }

void Main_Screen::girl3_Exression() {
    queueRandomLook(beachGirlSkeleton, kBeachGirlLooks, "idle_stand");
}

}  // namespace sunquill
