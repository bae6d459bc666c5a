#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Services.h"

namespace sunquill {

// Which level is running, as far as the snapshot cares. Levels 5, 6 and 8 have no controls to
// hide, and so no flag.
struct SceneSnapshotFlags {
    bool isPhase1 = false;
    bool isPhase2 = false;
    bool isPhase2Bedroom = false;
    bool isPhase3 = false;
    bool isPhase4 = false;
    bool isPhase7 = false;

    // With this flag set, if there is one, and the others clear.
    static constexpr SceneSnapshotFlags only(bool SceneSnapshotFlags::*flag) {
        SceneSnapshotFlags flags;
        if (flag) flags.*flag = true;
        return flags;
    }
    bool any() const { return *this != SceneSnapshotFlags(); }
    friend bool operator==(const SceneSnapshotFlags&, const SceneSnapshotFlags&) = default;
};

// What the room boy wears until the player dresses him.
struct OutfitDefaults {
    static constexpr int dress = 4;
    static constexpr int apron = 5;
    static constexpr int shoes = 1;
};

// What the shell and the levels share across scenes. None of it is saved. What only one level
// remembers is a `service` of that level's own.
struct Globals {
    engine::Size My_ScreenSize;
    float ScalePixels = 100;  // the host's banner squash in percent, plus one
    int LanguageID = 13;      // a `GameLanguage` once the main screen has been built
    bool music = true;
    bool vocal_Sound = true;  // voices and effects

    bool isMainScreen = false;
    bool isMultiLanguagePopupOpen = false;
    bool isScrollLayerFirstTime = true;  // the level strip has yet to slide in
    bool touchManage = false;            // a level is being launched: the level screen is locked
    bool scallingDone = false;           // hides the fifth level's card

    int RunningPhase = 1;  // the level, 1 .. 8
    int Which_Page = 1;    // the same number, as the level strip's page
    SceneSnapshotFlags snapshotFlags;

    int dress_check = OutfitDefaults::dress;  // level 2: the room boy's outfit, each 1 .. 6
    int cap_check = OutfitDefaults::apron;
    int shose_check = OutfitDefaults::shoes;
    bool Phase3_enter = false;    // level 3 is running, with its narrower panel buttons
    bool isPopupopen = false;     // one of level 3's views is open: the panel ignores taps
    int character = 0;            // level 4: the child on the beach, 1 .. 6
    int keyLevelValue = 0;        // level 5: the round, 1 .. 6
    bool phase_6complet = false;  // level 6: a guest has just been given the key card
};

inline Globals& globals() { return engine::service<Globals>(); }

}  // namespace sunquill
