/*
 * Drives the repair level, number 3, by simulated touches and the back key, then checks what is
 * shown, heard and left in the globals. Tests on the fixture start with the level already entered,
 * while the seeded playthrough builds its own game so that its seed governs the whole run. The
 * steps come from RepairPlayer.h: a tool is taken from its button, led to its place and put to
 * work, and the wire, glass and photo tools open a view in which further steps follow. A tool's
 * number ties the checks together, as it is part of the picture names of both its button and the
 * tool in the hand.
 */
#include <gmock/gmock.h>

#include "Classes/kit/MenuPanel.h"
#include "Classes/repair/Phase3.h"
#include "Classes/shell/LevelScreen.h"
#include "tests/repair/RepairPlayer.h"
#include "tests/support/LevelSteps.h"

namespace sunquill::repair {
namespace {

using enum ToolNumber;

// Where the wire tool can be put down; each place opens the wire view for its own bulb.
constexpr Point kLeftBulb{267, 545};
constexpr Point kRightBulb{706, 549};

class RepairTest : public testing::Test {
protected:
    RepairTest() {
        game.level(3);
        game.wait(1.5);
    }

    // A finished tool keeps its button, dimmed to opacity 150. The button must exist, since the
    // result of find is used unchecked.
    bool isFinished(ToolNumber number) {
        return game.find(format("Phaase3_btnTool%d.png", static_cast<int>(number)))->opacity() ==
               150;
    }
    // The count is read from the text of the gauge's last child, so the gauge must be up. The
    // wildcard lets this work whichever gauge picture is showing, and the cast to a reference
    // throws if that child is not a label.
    int gasCount() {
        const auto& labels = game.find("Phase3_Ac_Popup?.png")->children();
        return std::stoi(dynamic_cast<Label&>(*labels.back()).text());
    }
    // Returns with the finger still down, so the caller decides what happens at that count. A
    // failed ASSERT ends only this helper, not the test that called it.
    void holdGasUntil(int count) {
        ASSERT_TRUE(takeTool(game, gas));
        followArrow(game);
        ASSERT_TRUE(game.waitUntil([&] { return gasCount() == count; }, 3));
    }
    // Call this when no view is left open: a single press must then reach the level screen, with
    // the popup flag cleared.
    void expectBackKeyLeaves() {
        game.back();
        game.wait(3);
        EXPECT_TRUE(game.layer<LevelScreen>());
        EXPECT_FALSE(globals().isPopupopen);
    }

    Game game;
};

// The parameter is the seed of both the game and its random touches, so a failing case can be
// repeated by its number.
class RepairPlaythrough : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RepairPlaythrough, IsFinishedByTouchesFromWhereverRandomPlayLeftIt) {
    const std::uint32_t seed = GetParam();
    Game game({.seed = seed});
    game.level(3);
    game.monkeyInLevel(20, seed);
    // Random play seldom finds its own way into a view.
    for (const ToolNumber opener : {wire, glass, photo}) {
        game.wait(2.5);
        // If random play has left a view open, no tool is taken and the touches go on in that
        // view.
        if (!globals().isPopupopen) useTool(game, opener);
        // Adding the tool's number gives each round other touches: seed 1 with the wire tool,
        // number 2, plays with 3.
        game.monkeyInLevel(15, seed + static_cast<int>(opener));
    }
    playRepair(game);

    // Counted over the whole run: the sound may come only once, however the work was shared
    // between random touches and playRepair.
    EXPECT_EQ(game.soundCount("PARTICLE 1.mp3"), 1);
    for (const char* mended :
         {"Phase3_full_front-part.png", "Phase3_full_back-part.png", "Phase3_Repair_ac.png",
          "Phase3_bg_window-done.png", "photo-frame.png"}) {
        EXPECT_TRUE(game.shown(mended)) << mended;
    }
    EXPECT_FALSE(game.shown("Phase3_bulb-off.png") || game.shown("Phase3_brk-wall-?.png"));
    // With everything mended, this tap must lead on to the next level, and the host must be told
    // of that screen once, not twice.
    game.tap({985, 715});
    game.wait(2);
    EXPECT_EQ(game.hostCount("sendScreen sunquill_Phase4"), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RepairPlaythrough, testing::Values(1, 2, 3, 4));

TEST_F(RepairTest, EveryToolIsTakenOutToTheEdgeOfItsTileAndGoesBackWhenItMisses) {
    // How far a tile's middle lies above that of its button.
    const std::pair<ToolNumber, float> tiles[] = {{hammer, 0},    {wire, 0},  {gas, 2},
                                                  {plaster, -19}, {glass, 0}, {photo, 9}};
    for (const auto& [number, rise] : tiles) {
        // Two opposite corners of the tile, measured from the button's centre. For gas, with a
        // rise of 2, they are (42, 39) and (-42, -35).
        for (const Point off : {Point{42, rise + 37}, {-42, rise - 37}}) {
            ASSERT_TRUE(takeTool(game, number, off)) << static_cast<int>(number);
            // No tool has work to do here, so lifting the finger counts as a miss. The settings
            // panel stays hidden for as long as the tool is held.
            game.slide({840, 60});
            EXPECT_FALSE(isSettingPanelShown(game));
            game.up();
            EXPECT_FALSE(game.shown("Phase3_Use_Tool?.png") || game.shown("Arrow.png"));
            EXPECT_TRUE(isSettingPanelShown(game));
        }
    }
}

TEST_F(RepairTest, EachHalfOfTheBedIsHammeredOnceWhileTheOtherToolsWait) {
    ASSERT_TRUE(takeTool(game, hammer));
    game.slide({507, 475});
    game.up();
    // Pressed straight after the first blow, while the hammer is still at work, so the wire's
    // button must not give its tool.
    game.down({952, 345});
    EXPECT_FALSE(game.shown("Phase3_Use_Tool2.png"));
    game.up();
    game.wait(1.5);
    EXPECT_TRUE(game.shown("Phase3_full_back-part.png"));

    // The half at this place is mended already. The three sounds belong to the first blow, and a
    // second one here must add none.
    useTool(game, hammer, Point{507, 475});
    EXPECT_EQ(game.soundCount("hammer.mp3"), 3);
    EXPECT_FALSE(isFinished(hammer));
    // Without a place the hammer follows its arrow, which leads to the half that is still broken.
    useTool(game, hammer);
    EXPECT_TRUE(isFinished(hammer));
    EXPECT_FALSE(takeTool(game, hammer));
    EXPECT_EQ(game.soundCount("REPAIR IT CAREFULLY .mp3"), 1);
}

// The hammer lies on its side in the hand, its head on the left, 83 to 50 px left of the finger
// and from 10 to 100 px above it. It counts where that head meets a hole.
// The touch that takes a tool lands anywhere on the part of its button that takes it, and carries
// the tool only if the tool in the hand lies under the finger there.
TEST_F(RepairTest, EachToolInTheHandCoversTheButtonThatGaveIt) {
    for (const ToolNumber number : kAllTools) {
        const int tag = static_cast<int>(number);
        SCOPED_TRACE(testing::Message() << "tool " << tag);
        // Buttons 1 to 3 are looked for with the back arrow and the others with the next arrow.
        const Node* const button = game.pageTo(format("Phaase3_btnTool%d.png", tag),
                                               tag <= 3 ? "Phase7_back.png" : "Phase7_next.png");
        ASSERT_TRUE(button);
        const Rect shown = shownBox(*button).value();
        // A button can reach beyond the band in which the tool column takes touches, so only the
        // part inside the band is tested.
        const Rect taking = overlap(shown, {0, kToolColumnBand.lower, kWindowSize.width,
                                            kToolColumnBand.upper - kToolColumnBand.lower});
        ASSERT_TRUE(hasArea(taking));
        ASSERT_TRUE(takeTool(game, number));
        // Both boxes are upright rectangles, so holding two opposite corners of the touch area
        // means holding all of it.
        const Rect inHand = worldBox(*game.find(format("Phase3_Use_Tool%d.png", tag)));
        for (const Point corner :
             {Point{taking.x, taking.y}, Point{taking.right(), taking.top()}}) {
            EXPECT_TRUE(inHand.contains(corner)) << corner.x << "," << corner.y;
        }
        game.up();
        game.wait(0.5);
    }
}

TEST_F(RepairTest, TheHammerCountsWhereItsHeadMeetsAHole) {
    constexpr Point kOnFront{544, 132};
    constexpr Point kOnBack{535, 391};
    // An entry without a hammered point is a miss, after which the hammer must still hang by the
    // finger.
    const struct {
        Point finger;
        std::optional<Point> hammered;
        const char* where;
    } blows[] = {
        {{578, 145}, kOnFront, "head in the front's hole"},
        {{571, 245}, kOnFront, "face on the top of the front's hole"},
        {{596, 145}, kOnFront, "head at the right edge of the front's hole"},
        {{598, 170}, kOnFront, "head on the lowest tooth of the front's hole, its right edge"},
        {{598, 230}, kOnFront, "head at the right edge of the top of the front's hole"},
        {{614, 170}, {}, "head on the board just right of the front's hole"},
        {{576, 415}, kOnBack, "head in the headboard's hole"},
        {{570, 30}, {}, "under the bed"},
        {{640, 150}, {}, "right of the front's hole"},
        {{520, 285}, {}, "over the quilt"},
        {{644, 430}, {}, "right of the headboard's hole"},
        {{660, 470}, {}, "on the headboard, far right of its hole"},
    };
    for (const auto& [finger, hammered, where] : blows) {
        // Each blow gets a fresh level, as a half mended by the blow before would no longer count
        // as a hole.
        game.level(3);
        game.wait(1);
        ASSERT_TRUE(takeTool(game, hammer));
        // In the hand the hammer's position is 30 left of the finger and 10 above it: at (614,
        // 170), a miss, it is expected at (584, 180).
        game.move(finger);
        // Where it was brought down, or still in the hand.
        EXPECT_EQ(game.find("Phase3_Use_Tool1.png")->position(),
                  hammered.value_or(finger + Point{-30, 10}))
            << where;
        game.up();
    }
}

TEST_F(RepairTest, OnlyAGreenGaugeFillsTheAirConditioner) {
    // Green runs from 62 to 80, both included; the counts just outside, 61 and 81, must leave the
    // unit broken.
    for (const auto& [count, fills] : {std::pair{61, false}, {62, true}, {80, true}, {81, false}}) {
        game.level(3);
        game.wait(1);
        holdGasUntil(count);
        EXPECT_EQ(game.shown("Phase3_Ac_Popup2.png") != nullptr, fills) << count;
        // Lifting the finger decides the outcome, by the colour that the gauge has at that moment.
        game.up();
        EXPECT_TRUE(game.shown(fills ? "Phase3_Repair_ac.png" : "Phase3_ac01.png")) << count;
    }
}

TEST_F(RepairTest, TheGasVoiceOutlastsTheWayToTheValveAndLeavingItStartsTheCountAgain) {
    const int silencings = game.speaker().silencings;
    holdGasUntil(30);
    EXPECT_EQ(game.speaker().silencings, silencings);
    // Leaving the valve silences the voice once and takes the gauge away. Coming back must start
    // near zero and not go on from 30.
    game.move({600, 200});
    EXPECT_EQ(game.speaker().silencings, silencings + 1);
    EXPECT_FALSE(game.shown("Phase3_Ac_Popup?.png"));
    game.move({590, 670});
    EXPECT_LT(gasCount(), 3);
}

TEST_F(RepairTest, TheGaugeStaysGreenUnderATremblingFingerAndOverfillingStartsAFire) {
    holdGasUntil(65);
    // A small move that stays on the valve must not restart the count, so the gauge is still
    // green.
    game.move({590, 670});
    EXPECT_TRUE(game.shown("Phase3_Ac_Popup2.png"));
    // Holding on for two more seconds carries the count from 65 past the green range, which costs
    // the player the tool and the gauge.
    game.wait(2);
    EXPECT_EQ(game.soundCount("fire.mp3"), 10);
    EXPECT_FALSE(game.shown("Phase3_Use_Tool3.png") || game.shown("Phase3_Ac_Popup?.png"));
    game.up();
    // A fire is no dead end: once the finger is up, the gas can be taken again and the job
    // finished.
    fillGas(game);
    EXPECT_TRUE(isFinished(gas));
}

TEST_F(RepairTest, PlasteringBringsEightWallpapersUntilTheNextToolIsTaken) {
    plasterCracks(game);
    EXPECT_TRUE(isFinished(plaster));
    for (int wall = 1; wall <= 8; ++wall) {
        ASSERT_TRUE(game.tapNode(
            game.pageTo(format("Phase3_Pannel_wall0%d.png", wall), "Phase1_right.png")));
        game.wait(1.1);
        // Exactly one match, so that choosing a wallpaper neither fails nor puts it up twice.
        EXPECT_EQ(game.allShown(format("Phase3_bg_bg0%d.png", wall)).size(), 1u) << wall;
    }
    game.tapPicture("Phaase3_btnTool5.png");
    game.wait(1.5);
    EXPECT_FALSE(game.shown("Phase3_Pannel_wall0?.png"));
}

TEST_F(RepairTest, AToolLeftLyingGoesBackWhenAnotherIsTaken) {
    game.drag({{952, 475}, {952, 345}});  // lifted over the wire's button, which takes it
    ASSERT_TRUE(game.shown("Phase3_Use_Tool2.png"));
    // The finger is up, so the wire tool lies on the screen unheld; a touch on another button must
    // send it home.
    game.down({952, 215});
    EXPECT_FALSE(game.shown("Phase3_Use_Tool2.png"));
    EXPECT_TRUE(game.shown("Phaase3_btnTool2.png"));
}

TEST_F(RepairTest, OnlyEndsOfOneColourJoinFromEitherSide) {
    useTool(game, wire);
    // Starts at a left end and stops at a right end of another colour, so no wire may be
    // completed.
    game.drag({{332, 495}, {500, 400}, {690, 440}});
    EXPECT_FALSE(game.shown("phase3_wire_*-full.png"));
    // Drawn from right to left between the two yellow ends. The comparison below allows no full
    // wire but the yellow one.
    game.drag({{679, 314}, {366, 263}});
    EXPECT_EQ(game.allShown("phase3_wire_*-full.png"), game.findAll("phase3_wire_yellow-full.png"));
}

TEST_F(RepairTest, ABulbWhoseViewWasClosedIsNeitherLitNorCounted) {
    // Opens the left bulb's view and closes it with nothing joined; the wires joined later must
    // light the right bulb alone.
    useTool(game, wire, kLeftBulb);
    game.tapPicture("phase3_close.png");
    game.wait(1.2);
    useTool(game, wire, kRightBulb);
    joinWires(game);
    ASSERT_EQ(game.allShown("Phase3_bulb-on.png").size(), 1u);
    EXPECT_EQ(game.shown("Phase3_bulb-on.png")->position().x, 730);
    EXPECT_FALSE(isFinished(wire));

    // The arrow now leads to the bulb that is still dark, and with both lit the tool is finished.
    useTool(game, wire);
    joinWires(game);
    EXPECT_TRUE(isFinished(wire));
    expectBackKeyLeaves();
}

TEST_F(RepairTest, TheWindowNeedsAllSixPiecesInOneOpening) {
    useTool(game, glass);
    game.drag({{246, 184}, {667, 184}, {667, 343}});  // another piece's place
    EXPECT_EQ(game.allShown("window_*_part0?.png").size(), 6u);
    // Five of six pieces are not enough, and closing the view gives them up: on reopening all six
    // lie loose again.
    fitGlass(game, 5);
    game.wait(2.5);
    game.back();
    game.wait(1.2);
    // The view is closed by now, so dragging over the last piece's old place must not complete the
    // window.
    game.drag({{780, 177}, {607, 441}});  // where the last piece was
    game.wait(2.5);
    EXPECT_FALSE(isFinished(glass));

    useTool(game, glass);
    EXPECT_EQ(game.allShown("window_*_part0?.png").size(), 6u);
    // Later sounds are counted from here, which leaves out those of the first visit.
    const auto reopened = game.now();
    fitGlass(game);
    // The key and the completed window both want to close the view. It must close once and still
    // count as finished.
    game.back();  // before the view has noticed that it is complete
    EXPECT_EQ(game.soundCount("Other button.mp3", reopened), 1);
    game.wait(1);
    EXPECT_TRUE(isFinished(glass));
    expectBackKeyLeaves();
}

TEST_F(RepairTest, TheBackKeyClosesWhatIsOnScreenAndThenLeaves) {
    useTool(game, wire);
    game.back();
    game.wait(1.2);
    EXPECT_FALSE(game.shown("phase3_wire_popup-back.png"));

    useTool(game, photo);
    choosePicture(game, 1);
    game.tapPicture("phase3_camera.png");
    ASSERT_TRUE(game.shown("paint_view_bg.png"));
    // Each press takes away one layer: first the camera's view, then the photo view under it, and
    // at last the level.
    game.back();
    EXPECT_FALSE(game.shown("paint_view_bg.png"));
    EXPECT_TRUE(game.shown("phase3_view_poppup.png"));
    game.back();
    EXPECT_FALSE(game.shown("phase3_view_poppup.png"));
    expectBackKeyLeaves();
}

TEST_F(RepairTest, TheFirstBackKeyLeavesEvenWhileAViewIsAboutToOpen) {
    ASSERT_TRUE(takeTool(game, glass));
    followArrow(game);
    game.up();
    game.wait(1.4);
    // Makes sure that the wait ended before the view opened; otherwise the key would meet an open
    // view, which is another case.
    ASSERT_FALSE(globals().isPopupopen);
    expectBackKeyLeaves();
}

TEST_F(RepairTest, ALevelEnteredOverAnOpenViewHasItsSettingsPanel) {
    useTool(game, photo);
    ASSERT_TRUE(globals().isPopupopen);
    // The popup flag is a global and is still set as the new level is built, yet it must not cost
    // that level its panel.
    game.level(3);
    EXPECT_TRUE(isSettingPanelShown(game));
}

}  // namespace
}  // namespace sunquill::repair
