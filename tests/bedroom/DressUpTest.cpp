/*
 * Tests the dressing screen that opens level 2: choosing from its three lists, the preview that
 * follows a choice, and the move on to the bedroom. The chosen numbers are read from the game's
 * globals, while sounds and pictures show what the player would notice. Waits are chosen against
 * the roughly one-second opening of a list, either to get past it or to act close to it.
 */
#include <gtest/gtest.h>

#include <array>

#include "Classes/bedroom/phase2_bad_room_view.h"
#include "tests/support/Game.h"

namespace sunquill::bedroom {
namespace {

struct List {
    const char* tab;
    const char* items;
    // A pointer to a member, so one loop can check all three lists: `globals().*list.choice` reads
    // the field that belongs to the list at hand.
    int Globals::*choice;
    int defaultChoice;
};

constexpr std::array<List, 3> kLists{{
    {"phase2_panel_dress-selected.png", "phase2_dress0%d.png", &Globals::dress_check, 4},
    {"phase2_panel_arron.png", "phase2_aron-front0%d.png", &Globals::cap_check, 5},
    {"phase2_panel_shoes-selected.png", "phase2_shoes0%d.png", &Globals::shose_check, 1},
}};

class DressUp : public testing::Test {
protected:
    DressUp() { game.level(2); }

    void open(const List& list) {
        ASSERT_TRUE(game.tapPicture(list.tab));
        game.wait(1.3);
    }
    void pick(const List& list, int number) {
        ASSERT_TRUE(game.tapNode(game.pageTo(format(list.items, number), "phase_2_down.png")));
        game.wait(1.3);
    }
    std::array<int, 3> outfit() {
        return {globals().dress_check, globals().cap_check, globals().shose_check};
    }

    Game game;
};

TEST_F(DressUp, EveryItemCanBeChosenAndTheWornOneGoesBackToTheDefault) {
    for (const List& list : kLists) {
        open(list);
        // Starts with 2 so that picking 1 is a real change for the shoes too, whose default is 1.
        for (const int number : {2, 1, 3, 4, 5, 6}) {
            pick(list, number);
            EXPECT_EQ(globals().*list.choice, number) << list.items;
            EXPECT_FALSE(game.shown("phase2_character_*")) << "a preview has stayed on him";
        }
        const auto before = game.now();
        // Item 6 is still worn from the loop, and a second pick takes it off. No default is 6, so
        // the return to 4, 5 or 1 can be seen, and it must happen without the sound of a new
        // choice.
        pick(list, 6);
        EXPECT_EQ(globals().*list.choice, list.defaultChoice);
        EXPECT_EQ(game.soundCount("PARTICLE.mp3", before), 0);
    }
}

// The list takes taps again a second after it was opened, even while a preview is under way.
TEST_F(DressUp, ASecondChoiceInMidFlightLeavesNoPreviewOnHim) {
    ASSERT_TRUE(game.tapPicture(kLists[0].tab));
    game.wait(0.85);
    for (const char* const item : {"phase2_dress03.png", "phase2_dress02.png"}) {
        ASSERT_TRUE(game.tapPicture(item));
        game.wait(0.2);
    }
    game.wait(2);
    // One sound for the tab and one for each dress: both taps were accepted, so the result of 2
    // means that the later choice won.
    EXPECT_EQ(game.soundCount("tap button.mp3"), 3);
    EXPECT_EQ(globals().dress_check, 2);
    EXPECT_FALSE(game.shown("phase2_character_*"));
}

TEST_F(DressUp, CelebratesOnceAndCarriesTheOutfitIntoTheBedroom) {
    for (const List& list : kLists) {
        // Checked before each list, so having one or two of the three parts chosen must not start
        // the celebration. The extra pair of shoes after the loop must not repeat it.
        EXPECT_EQ(game.soundCount("PARTICLE 1.mp3"), 0);
        open(list);
        pick(list, 2);
    }
    pick(kLists.back(), 3);
    EXPECT_EQ(game.soundCount("PARTICLE 1.mp3"), 1);

    ASSERT_TRUE(game.tapPicture("Dessup_next.png"));
    game.wait(1.5);
    EXPECT_TRUE(game.layer<phase2_bad_room_view>());
    EXPECT_EQ(game.hostCount("sendScreen sunquill_phase2_bad_room_view"), 1);
    EXPECT_EQ(outfit(), (std::array{2, 2, 3}));
}

TEST_F(DressUp, TheRoomBoySulksWhenLeftAloneUntilTheNextTouch) {
    const auto* const roomBoy = game.layer<SkeletonAnimation>();
    game.wait(42);
    EXPECT_EQ(roomBoy->playing(), "Sad");
    game.tap({500, 300});
    // Read straight after the tap, so he must cheer up at once.
    EXPECT_EQ(roomBoy->playing(), "Ideal");
}

TEST_F(DressUp, AListWhosePageIsStillTurningGivesWayToTheNext) {
    ASSERT_TRUE(game.tapPicture(kLists[0].tab));
    // Just past the second in which the list takes no taps, so the page really starts to turn. The
    // next list then opens only 0.1 s into that turn.
    game.wait(1.05);
    ASSERT_TRUE(game.tapPicture("phase_2_down.png"));
    game.wait(0.1);
    open(kLists[1]);
    EXPECT_TRUE(game.shown("phase2_aron-front01.png"));
    EXPECT_FALSE(game.shown("phase2_dress0?.png"));
}

}  // namespace
}  // namespace sunquill::bedroom
