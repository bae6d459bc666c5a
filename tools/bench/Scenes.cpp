/*
 * Holds the table that ties the name of a scene to its level, the type of its layer, the function
 * that builds it and the one that plays it. Some scenes share a level and a player, such as
 * "dress-up" and "bedroom", so one play passes through both. The type of the layer then tells
 * whose frames are on show.
 */
#include "tools/bench/Scenes.h"

#include <array>

#include "Classes/beach/Phase4.h"
#include "Classes/bedroom/phase2_bad_room_view.h"
#include "Classes/bedroom/phase_2.h"
#include "Classes/checkin/Phase_6.h"
#include "Classes/decorate/Phase7.h"
#include "Classes/firstaid/Phase8.h"
#include "Classes/maze/phase5.h"
#include "Classes/pool/Phase1.h"
#include "Classes/repair/Phase3.h"
#include "Classes/shell/LevelScreen.h"
#include "Classes/shell/Main_Screen.h"
#include "tests/game/LevelPlayers.h"

namespace bench {
namespace {

using namespace sunquill;

// Watches the main screen, leafs through the levels, opens the languages and goes back.
void playMenus(Game& game) {
    game.wait(15);
    game.tapPicture("Main_play.png");
    game.wait(3);
    for (int page = 1; page < 8; ++page) {
        game.drag({{800, 384}, {300, 384}});
        game.wait(1);
    }
    game.tapPicture("Main_multy.png");
    for (int press = 0; press < 2; ++press) {
        game.wait(3);
        game.back();
    }
    game.wait(5);
}

// One patient has only two of the ailments.
void playPatients(Game& game) {
    for (int patient = 0; patient < 6; ++patient) firstaid::playFirstAid(game);
}

// Takes the type and the builder from the same Layer, so that a row of the table cannot pair one
// scene's type with another's builder.
template <class Layer>
Subject subject(std::string_view name, int level, void (*play)(Game&)) {
    return {name, level, typeid(Layer), &Layer::scene, play};
}

}  // namespace

// The match is on the exact dynamic type, so a class derived from the layer would not count.
bool Subject::isRunningIn(Game& game) const {
    const engine::Node& first = *game.scene().children().front();
    return typeid(first) == layer;
}

// The table is static because the span only refers to it. Subjects of one level must stay
// neighbours, since probeAllLevels plays a level again whenever the number changes.
std::span<const Subject> subjects() {
    static const std::array kSubjects{
        subject<Main_Screen>("main", 0, playMenus),
        subject<LevelScreen>("levels", 0, playMenus),
        subject<pool::Phase1>("pool", 1, pool::playPool),
        subject<bedroom::phase_2>("dress-up", 2, bedroom::playBedroom),
        subject<bedroom::phase2_bad_room_view>("bedroom", 2, bedroom::playBedroom),
        subject<repair::Phase3>("repair", 3, repair::playRepair),
        subject<beach::Phase4>("beach", 4, beach::playBeach),
        subject<maze::phase5>("maze", 5, maze::playMaze),
        subject<checkin::Phase_6>("check-in", 6, checkin::playCheckIn),
        subject<decorate::Phase7>("decorate", 7, decorate::playDecorate),
        subject<firstaid::Phase8>("first-aid", 8, playPatients),
    };
    return kSubjects;
}

}  // namespace bench
