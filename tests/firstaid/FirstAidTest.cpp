/*
 * Plays the first aid level with chosen injuries and checks tools, marks, arrows, sounds and the
 * change of patients. Most tests start with admit, which fixes the random numbers, enters the
 * level and seats the child, so that a given pair of injuries is certain to come up. From there
 * they either hand over to the player for a whole treatment or make single strokes and look at the
 * scene between them. Marks are the children of the patient's skeleton, and several tests compare
 * them with its bones.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "Classes/firstaid/Phase8.h"
#include "engine/render/Png.h"
#include "engine/scene/Label.h"
#include "tests/firstaid/FirstAidPlayer.h"
#include "tests/support/LevelSteps.h"

namespace sunquill::firstaid {
namespace {

// The numbers that the level rolls for its injuries, and the tools that must come of them.
struct Pair {
    const char* name;
    std::uint32_t firstRoll;
    std::uint32_t secondRoll;
    const char* upperTool;
    const char* lowerTool;

    // GoogleTest finds this by name and prints the pair's name when a case fails, in place of its
    // raw bytes.
    friend void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.name; }
};
constexpr const char* kIceBag = "phase3_ice_bag.png";
constexpr const char* kHammer = "phase3_panel_hammer.png";
constexpr const char* kOxygen = "phase3_oxygen_bottle_panel.png";
constexpr const char* kSpoon = "phase3_spoon_full.png";
constexpr const char* kSpray = "phase3_spray01.png";
constexpr const char* kRoll = "phase3_bandage_roll.png";
constexpr Pair kBloodTest{"BloodTestAndCut", 1, 0, "phase3_syringe_panel.png", kRoll};
constexpr Pair kThorns{"ThornsAndSyrup", 2, 0, "phase3_tweezers.png", kSpoon};
constexpr Pair kFracture{"BumpAndFracture", 3, 3, kIceBag, "phase3_xray_panel.png"};  // no jar
constexpr Pair kJarAndCut{"JarAndCut", 3, 4, kHammer, kRoll};
constexpr Pair kBumpAndOxygen{"BumpAndOxygen", 0, 0, kIceBag, kOxygen};
constexpr Pair kJarAndBruises{"JarAndBruises", 3, 2, kHammer, kSpray};
// With a first roll of 0 or 3, second rolls 0, 1, 2 and 4 give oxygen, syrup, bruises and a cut. A
// second roll of 3 is the fracture, which comes with the ice bag even when the first roll is 3.
constexpr std::array kPairs{
    kBumpAndOxygen,
    Pair{"BumpAndSyrup", 0, 1, kIceBag, kSpoon},
    Pair{"BumpAndBruises", 0, 2, kIceBag, kSpray},
    kFracture,
    Pair{"BumpAndCut", 0, 4, kIceBag, kRoll},
    kBloodTest,
    kThorns,
    Pair{"JarAndOxygen", 3, 0, kHammer, kOxygen},
    Pair{"JarAndSyrup", 3, 1, kHammer, kSpoon},
    kJarAndBruises,
    kJarAndCut,
};
constexpr std::uint32_t kPatientCount = 4;
constexpr const char* kScreenReport = "sendScreen sunquill_Phase8";

// Enters the level with loaded dice, and seats the patient.
void admit(Game& game, const Pair& pair, std::uint32_t patient = 0) {
    game.wait(0.1);
    // The three numbers go round for ever: patient 1 with the thorns gives 1, 2, 0, 1, 2, 0. The
    // level must therefore draw the patient first and then the two injuries; one more draw in
    // between would shift everything after it.
    setRandomSource([rolls = std::deque{patient, pair.firstRoll, pair.secondRoll}]() mutable {
        rolls.push_back(rolls.front());
        rolls.pop_front();
        return rolls.back();
    });
    game.level(8);
    seatPatient(game);
}

class EveryPair : public testing::TestWithParam<Pair> {};

TEST_P(EveryPair, IsTreatedInEitherOrderFromTheMomentTheToolsAppear) {
    for (const Slot first : {Slot::upper, Slot::lower}) {
        const bool upperFirst = first == Slot::upper;
        Game game;
        // Each pair meets two patients, one for each order. A second roll of 3 gives patients 1
        // and 3, and a roll of 4 gives 0 and 2, so the whole table covers all four.
        admit(game, GetParam(), GetParam().secondRoll % 2 + (upperFirst ? 0 : 2));
        ASSERT_EQ(pictureOf(*toolIn(game, Slot::upper)), GetParam().upperTool);
        ASSERT_EQ(pictureOf(*toolIn(game, Slot::lower)), GetParam().lowerTool);

        treatPatient(game, first, upperFirst ? Point{8, -8} : Point{-8, 8});
        EXPECT_FALSE(game.shown("Arrow.png"));
        EXPECT_TRUE(game.shown("Setting_2.png"));
        // The second report belongs to the reload for the next patient, which must fall between
        // 7.5 and 8.1 seconds after the player hears the closing voice.
        game.wait(7.5);
        EXPECT_EQ(game.hostCount(kScreenReport), 1);
        game.wait(0.6);
        EXPECT_EQ(game.hostCount(kScreenReport), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(FirstAid, EveryPair, testing::ValuesIn(kPairs));

TEST(FirstAid, PatientAfterPatientIsTreatedFromWhereverRandomPlayLeftThem) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Game game({.seed = seed});
        game.level(8);
        for (std::uint32_t visit = 0; visit < 4; ++visit) {
            seatPatient(game);
            // The seeds run 10 to 13, 20 to 23 and 30 to 33, so no visit repeats another's random
            // touches.
            game.monkeyInLevel(15, seed * 10 + visit);
            playFirstAid(game);
            ASSERT_TRUE(game.waitForSound("door knock.mp3", 9));
        }
    }
}

TEST(FirstAid, OnEveryPatientEachMarkLiesOnItsHitTarget) {
    for (std::uint32_t patient = 0; patient < kPatientCount; ++patient) {
        for (const Pair& pair : {kBumpAndOxygen, kBloodTest, kThorns, kJarAndCut}) {
            Game game;
            admit(game, pair, patient);
            const std::vector<Ref<Node>>& marks = patientOf(game)->children();
            int checked = 0;
            for (const Ref<Node>& mark : marks) {
                // A hit target is another node with the same picture as the mark, shown or not, so
                // the mark itself turns up in the search and is passed over.
                for (const Node* const target : game.findAll(pictureOf(*mark))) {
                    if (target == mark.get()) continue;
                    EXPECT_LT(distance(centreOf(*mark), centreOf(*target)), 12) << pictureOf(*mark);
                    ++checked;
                }
            }
            // Without this the test would pass on a patient whose marks had no targets at all.
            EXPECT_GT(checked, 0) << pair.name;
        }
    }
}

// What each mark takes from its bone besides the bone's place.
struct Following {
    const char* picture;
    bool scale;
    bool turn;
};
constexpr std::array<Following, 11> kFollowing{{
    {"phase3_bump.png", true, false},
    {"phase3_syringe_injury.png", true, true},
    {"phase8_tweezers_injury0?.png", true, false},
    {"pahse_3_jar_up01.png", true, true},
    {"oxygen_injury_use_boy01.png", true, true},
    {"phase3_spray_injury_face.png", true, true},
    {"phase3_spray_injury_body.png", true, false},
    {"pahse8_cast.png", true, false},
    {"phase3_bandage_injury.png", true, false},
    {"phase3_bandage_patti_full.png", false, false},
    {"phase3_bandage_patti.png", false, false},
}};

TEST(FirstAid, EachMarkTakesItsBonesScaleAndTurnAsItsInjuryWants) {
    std::set<std::string> seen;
    for (const Pair& pair : {kBumpAndOxygen, kBloodTest, kThorns, kJarAndBruises, kFracture}) {
        Game game;
        admit(game, pair);
        const std::vector<Ref<Node>>& marks = patientOf(game)->children();
        // Turned and sized by hand, a mark takes back what it follows, and its bone rests at
        // rotation 0 and scale 1.
        for (const Ref<Node>& mark : marks) {
            mark->setRotation(45);
            mark->setScale(3);
        }
        // The marks take their bones' values when a frame runs, so the changes made by hand stand
        // until then.
        game.frame();
        std::size_t checked = 0;
        for (const auto& [picture, scale, turn] : kFollowing) {
            for (const Node* const mark : findPictures(*patientOf(game), picture)) {
                EXPECT_EQ(mark->scaleX(), scale ? 1 : 3) << picture;
                EXPECT_EQ(mark->rotation(), turn ? 0 : 45) << picture;
                seen.insert(picture);
                ++checked;
            }
        }
        // A mark that no row of the table describes would leave the count short.
        EXPECT_EQ(checked, marks.size()) << pair.name;
    }
    // Between them the five pairs must show every row's picture, or a row could go unchecked
    // unnoticed.
    EXPECT_EQ(seen.size(), kFollowing.size());
}

TEST(FirstAid, TheSpotAndTheCutSquashWithTheJumpingChildButTheWrapsKeepTheirSize) {
    Game game;
    admit(game, kBloodTest);
    auto* const child = dynamic_cast<SkeletonAnimation*>(patientOf(game));
    const Bone* const arm = child->findBone("R_Hand1");
    child->set("Jump_happy", Play::once);
    // Waits until the jump has visibly squashed the arm. No frame runs between this and the
    // comparisons below, so the scales can be compared exactly.
    ASSERT_TRUE(game.waitUntil([&] { return arm->worldScaleY < 0.97f; }, 1));
    for (const char* const mark : {"phase3_syringe_injury.png", "phase3_bandage_injury.png"}) {
        EXPECT_EQ(findPictures(*child, mark).front()->scaleY(), arm->worldScaleY) << mark;
    }
    // The wrap is still at its own height of 0 before the roll is used; had it followed the arm,
    // it would show here at nearly full size.
    EXPECT_EQ(findPictures(*child, "phase3_bandage_patti.png").front()->scaleY(), 0);
}

TEST(FirstAid, TheSpotOfTheBloodTestShrinksAwayThoughItFollowsItsBone) {
    Game game;
    admit(game, kBloodTest);
    const Node* const spot = patientOf(game)->children().front().get();
    ASSERT_EQ(pictureOf(*spot), "phase3_syringe_injury.png");
    useTool(game, Slot::upper);
    game.wait(2.5);
    // The spot takes its bone's scale, so simply copying that each frame would bring it back to
    // about 1 and undo the shrinking.
    EXPECT_EQ(spot->scaleX(), 0);
}

TEST(FirstAid, AnArrowLeavesItsInjuryInSight) {
    Game game;
    admit(game, kBloodTest);
    game.down(centreOf(*toolIn(game, Slot::upper)));
    const Point spot = centreOf(*game.shown("phase3_syringe_injury.png"));
    EXPECT_FALSE(worldBox(*game.shown("Arrow.png")).contains(spot));
}

TEST(FirstAid, TheChildIsTakenFromHeadToFootAndGoesBackToTheDoorUnlessSeated) {
    Game game;
    game.level(8);
    ASSERT_TRUE(game.waitForPicture("Indication_Hand_phase2.png", 3));
    const Node* const child = patientOf(game);
    const Point atDoor = child->position();
    // Touches near the head, the middle and the feet must all take hold. Each slide of 120 to the
    // left stops short of the chair, so letting go must restore the exact starting place.
    for (const float y : {650.f, 483.f, 320.f}) {
        game.down({1000, y});
        game.slide({880, y});
        EXPECT_LT(child->position().x, 900) << y;
        game.up();
        EXPECT_EQ(child->position(), atDoor);
    }
    game.drag({{1000, 483}, {628, 483}});  // straight across, until the child is before the chair
    EXPECT_TRUE(game.waitForPicture("phase8_panel.png", 3));
}

TEST(FirstAid, WhatIsLetGoTooEarlyGoesBack) {
    Game game;
    admit(game, kBumpAndOxygen);
    // The lower tool is lifted twice on purpose: its voice must still have been heard only once at
    // the end.
    for (const Slot slot : {Slot::upper, Slot::lower, Slot::lower}) {
        const Node* const other = toolIn(game, slot == Slot::upper ? Slot::lower : Slot::upper);
        game.down(centreOf(*toolIn(game, slot)));
        game.slide({800, 100});
        EXPECT_LT(other->opacity(), kOpaque);
        EXPECT_FALSE(isSettingPanelShown(game));
        game.up();
        EXPECT_NE(toolIn(game, slot), nullptr);
        EXPECT_EQ(other->opacity(), kOpaque);
        EXPECT_FALSE(game.shown("Arrow.png"));
        EXPECT_TRUE(isSettingPanelShown(game));
    }
    EXPECT_EQ(game.soundCount("AW YOU NEED OXYGEN .mp3"), 1);
}

TEST(FirstAid, NoNextPatientComesOnceThePlayerHasLeft) {
    Game game;
    admit(game, kJarAndCut);
    playFirstAid(game);
    // Left to itself the level would report again between 7.5 and 8.1 seconds, so leaving at 7.3
    // puts that moment inside the way out.
    game.wait(7.3);  // the reload falls due during the transition
    game.back();
    game.wait(3);
    EXPECT_EQ(game.layer<Phase8>(), nullptr);
    EXPECT_EQ(game.hostCount(kScreenReport), 1);
}

TEST(FirstAid, TheSpentSyringeLocksNothingAndThePopupSpeaksThePlayersLanguage) {
    Game game({.language = "de"});
    admit(game, kBloodTest);
    useTool(game, Slot::upper);
    ASSERT_TRUE(game.waitForPicture("phase3_syringe04.png", 3));
    const Node* const syringe = game.shown("phase3_syringe04.png");
    game.dragNode(syringe, {{286, 300}});  // straight from the arm
    ASSERT_TRUE(game.waitForPicture("phase3_tube_stand_ani01.png", 4));
    game.tapPicture("phase3_testtube_body.png");
    ASSERT_TRUE(game.waitForPicture("blood_popup_panel.png", 3));
    EXPECT_EQ(game.layer<Label>()->text(), "Gut gemacht!");

    // Taken after the tube was tapped, so that only the taps on the used-up things below are
    // counted.
    const Game::Moment popup = game.now();
    game.tap(centreOf(*syringe));
    game.tapNode(toolIn(game, Slot::upper));
    EXPECT_EQ(game.soundCount("tap button.mp3", popup), 0);
    game.tapNode(toolIn(game, Slot::lower));
    EXPECT_TRUE(game.waitForSound(kClosingVoice, 7));
}

TEST(FirstAid, ADroppedThornGoesBackAndTheTrayStaysForAQuickHand) {
    constexpr Point kOverTray{880, 150};
    Game game;
    admit(game, kThorns);
    game.down(centreOf(*toolIn(game, Slot::upper)));
    followArrow(game);
    ASSERT_TRUE(game.shown("phase3_tweezers_use.png"));
    game.up();
    game.wait(2);
    EXPECT_FALSE(game.shown("phase3_tray.png"));

    game.down(centreOf(*toolIn(game, Slot::upper)));
    for (const Node* const thorn : game.allShown("phase8_tweezers_injury0?.png")) {
        // The thorn dropped earlier must hang on the patient again, not lie about in the room.
        EXPECT_EQ(thorn->parent(), patientOf(game));
        game.move(centreOf(*thorn) - Point{0, 60});
        // The finger rests here so that the tray has time to vanish if an earlier timer is still
        // going to hide it.
        game.wait(1.5);
        ASSERT_TRUE(game.shown("phase3_tray.png"));
        game.move(kOverTray);
    }
    EXPECT_EQ(game.soundCount("PARTICLE.mp3"), 4);
    EXPECT_LT(toolIn(game, Slot::upper)->opacity(), kOpaque);
}

TEST(FirstAid, TheRollShrinksEvenInTheMiddleOfItsPulse) {
    Game game;
    admit(game, kJarAndCut);
    const Node* const roll = toolIn(game, Slot::lower);
    // The tap has to come while the pulse holds the roll below its full size. If the pulse ran on
    // afterwards, the scale would not settle at exactly 0.4.
    ASSERT_TRUE(game.waitUntil([&] { return roll->scaleX() < 0.95f; }, 5));
    game.tapNode(roll);
    game.wait(2);
    EXPECT_FLOAT_EQ(roll->scaleX(), 0.4f);
}

TEST(FirstAid, ABreakOffTheWindowsMiddleIsFoundAndScanningOnLosesNoSettingsPanel) {
    constexpr Point kWindowOnBreak{742, 551};
    Game game;
    admit(game, kFracture);
    game.down(centreOf(*toolIn(game, Slot::lower)));
    // This puts the finger at (787, 571), which leaves the break away from the middle of the
    // window but still near enough to be found.
    game.move(kWindowOnBreak + Point{45, 20});
    EXPECT_EQ(game.soundCount("A AW THERE IS A FRACTURE .mp3"), 1);
    game.up();

    // The scanner stays out after the first release, and a new touch takes it up again and hides
    // the settings panel. The scan then ends before the finger lifts, and the release must still
    // bring the panel back.
    game.down({600, 700});
    game.move({610, 700});
    EXPECT_FALSE(isSettingPanelShown(game));
    ASSERT_TRUE(game.waitForPicture("pahse8_cast.png", 4));  // the scan ends under the finger
    game.up();
    EXPECT_TRUE(isSettingPanelShown(game));
}

TEST(FirstAid, TheXrayWindowShowsWhatLiesUnderIt) {
    const playback::TemporaryFolder folder;
    for (const auto& [patient, picture] :
         {std::pair{1u, "scalaton (2).png"}, std::pair{2u, "skeleton_girl_break.png"}}) {
        Game game;
        admit(game, kFracture, patient);
        game.down(centreOf(*toolIn(game, Slot::lower)));
        game.move({650, 590});  // the window is now on the chest, round (620, 430)
        ASSERT_TRUE(game.shot(folder.path() / "scan.png"));

        const Image screen = loadPng(folder.path() / "scan.png").value();
        const Image bones = loadPng(std::filesystem::path(SUNQUILL_PACK_DIR) / picture).value();
        const Rect box = worldBox(*game.find(picture));
        int wrong = 0;
        // Compares 130 by 90 pixels round (620, 430), well inside the window, with the picture
        // itself.
        for (int y = 385; y < 475; ++y) {
            for (int x = 555; x < 685; ++x) {
                // World heights count upwards and picture rows downwards: with the box's top at
                // 700, height 385 is row 314. The colour is premultiplied to match what blending
                // leaves on screen, and a difference of up to 8 in green is let pass as rounding.
                const Pixel bone = premultiplied(
                    bones.at(x - static_cast<int>(box.x), static_cast<int>(box.top()) - 1 - y));
                wrong += std::abs(screen.at(x, screen.height() - 1 - y).green - bone.green) > 8;
            }
        }
        EXPECT_EQ(wrong, 0) << picture;
    }
}

}  // namespace
}  // namespace sunquill::firstaid
