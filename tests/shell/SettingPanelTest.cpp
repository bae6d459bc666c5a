/*
 * Checks the settings panel inside a bare level, away from the rules of any real one. A test first
 * enters a level number, which sets the globals, swaps the scene and fetches the level and its
 * panel anew; then it toggles the fan and taps, and reads positions, globals, the speaker or the
 * host's calls. Waiting for things to settle matters throughout, because the buttons do not answer
 * while the fan is still opening.
 */
#include <filesystem>

#include "Classes/kit/LevelScene.h"
#include "Classes/shell/RoundFadeTransition.h"
#include "engine/render/Png.h"
#include "engine/storage/Files.h"
#include "tests/shell/ShellSteps.h"

namespace sunquill {
namespace {

// A level with a backdrop, a control that snapshots leave out, a hint, and a reload on demand.
class PlainLevel : public Level<PlainLevel> {
public:
    // The backdrop is the very file that the snapshot is later compared with, and the control lies
    // on top of it at the centre, so a control left in the snapshot would spoil the match.
    void init() {
        open({"PlainLevel", &SceneSnapshotFlags::isPhase1});
        addSprite(this, "Main_bg.png", kWindowCentre);
        control = addSprite(this, "Main_play.png", kWindowCentre);
        addHintLayer();
        hintLayer->OneWayHintAnimation({.from = {200, 200}, .to = {800, 200}, .wait = 0});
        addSettingPanel();
    }
    std::vector<Node*> snapshotHiddenNodes() const override { return {control}; }

    void reload() {
        // The reload is run by a timer and may come due after an exit was taken; without this
        // check it would start a second transition over the first.
        if (!hasLeft()) roundFadeTo(scene());
    }

    using LevelScene::hintLayer;
    using LevelScene::pulseNextLevelItem;
    using LevelScene::settingPanel;
    Sprite* control = nullptr;
};

// The level and panel pointers are null until enter is called, and each further call replaces them
// because the old scene is on its way out.
class SettingPanelTest : public testing::Test {
protected:
    // Puts a plain level in the place of level `number`.
    void enter(int number) {
        game.wait(0.1);
        // Which arrows show and where they lead depends on these numbers, so they are set before
        // the scene is built.
        globals().RunningPhase = globals().Which_Page = number;
        director().replaceScene(PlainLevel::scene());
        game.wait(kSettleSeconds);
        level = game.layer<PlainLevel>();
        panel = level->settingPanel;
    }

    void toggle() { tapAndSettle(game, "Setting_1.png"); }

    Game game;
    PlainLevel* level = nullptr;
    SettingPanel* panel = nullptr;
};

TEST_F(SettingPanelTest, FansOutInARowAndFoldsBack) {
    enter(4);
    const auto places = [&] {
        std::vector<long> xs;
        for (const Node* const item : panel->panelItems)
            xs.push_back(std::lround(centreOf(*item).x));
        xs.push_back(std::lround(centreOf(*panel->previousLevelItem).x));
        xs.push_back(std::lround(centreOf(*panel->nextLevelItem).x));
        return xs;
    };
    // Folded, the five items lie on one another at 50. Open, they stand 88 apart, from 50 to 50 +
    // 4 * 88 = 402, and the previous arrow follows at 490, while the next arrow stays at 970.
    EXPECT_THAT(places(), ElementsAre(50, 50, 50, 50, 50, 150, 970));
    toggle();
    EXPECT_THAT(places(), ElementsAre(50, 138, 226, 314, 402, 490, 970));
    toggle();
    EXPECT_THAT(places(), ElementsAre(50, 50, 50, 50, 50, 150, 970));
}

TEST_F(SettingPanelTest, TheOtherLayoutsFanOutTheirOwnWay) {
    struct Case {
        PanelLayout layout;
        Point snapshot, previous, next;
    };
    constexpr Case kCases[]{
        {PanelLayout::leftCornerDown, {50, 382}, {140, 718}, {230, 718}},
        {PanelLayout::rightCornerDown, {974, 382}, {794, 718}, {884, 718}},
        {PanelLayout::rightCornerAcross, {654, 718}, {1074, 718}, {1894, 718}},
    };
    enter(4);
    for (const Case& expected : kCases) {
        // Each layout gets a further panel in the same level, and the earlier ones stay there, so
        // the nodes are reached through this panel and not by their pictures.
        SettingPanel* const other = level->addChild(SettingPanel::create());
        other->setSettingPanel(true, true, expected.layout);
        other->OpenSettingPanel();
        game.wait(kSettleSeconds);
        EXPECT_EQ(other->panelItems.back()->position(), expected.snapshot);
        EXPECT_EQ(other->previousLevelItem->position(), expected.previous);
        EXPECT_EQ(other->nextLevelItem->position(), expected.next);
    }
}

TEST_F(SettingPanelTest, ButtonsAnswerOnlyWhenTheFanHasStoodOpenAndIsShown) {
    enter(4);
    game.tapPicture("Setting_1.png");
    // This is shorter than the settling time, so the fan is out but has not yet stood open long
    // enough to answer.
    game.wait(1.5);
    game.tapPicture("Setting_3.png");
    EXPECT_TRUE(globals().music);
    toggle();
    EXPECT_FALSE(panel->homeItem->isEnabled());

    toggle();
    // The place is noted while the button shows, because a hidden node cannot be tapped by its
    // picture and the tap has to land there all the same.
    const Point musicButton = centreOf(*game.shown("Setting_3.png"));
    panel->HideSettingPanel();
    game.tap(musicButton);
    panel->ShowSettingPanel();
    EXPECT_TRUE(globals().music);
    globals().isPopupopen = true;
    game.tap(musicButton);
    EXPECT_TRUE(globals().music);
    globals().isPopupopen = false;
    game.tap(musicButton);
    EXPECT_FALSE(globals().music);
}

TEST_F(SettingPanelTest, TheSwitchesCarryOverToTheNextPanel) {
    enter(4);
    toggle();
    tapAndSettle(game, "Setting_3.png");
    tapAndSettle(game, "Setting_4.png");
    // Each volume is 0 or 1, so a sum of 0 means both are off and a sum of 2 below means both are
    // on.
    EXPECT_EQ(game.speaker().musicVolume + game.speaker().effectsVolume, 0);

    enter(5);
    toggle();
    tapAndSettle(game, "Setting_sound-off.png");
    tapAndSettle(game, "Setting_vocal-off.png");
    EXPECT_EQ(game.speaker().musicVolume + game.speaker().effectsVolume, 2);
    EXPECT_TRUE(game.shown("Setting_3.png") && game.shown("Setting_4.png"));
}

TEST_F(SettingPanelTest, NothingLeadsBeforeTheFirstLevelOrPastTheLast) {
    for (const int number : {1, 8}) {
        enter(number);
        // The three rounds look at the panel folded, open and folded again, since neither opening
        // nor folding may bring back a missing arrow.
        for (int toggles = 0; toggles < 3; ++toggles) {
            EXPECT_EQ(isShown(panel->previousLevelItem), number != 1);
            EXPECT_EQ(isShown(panel->nextLevelItem), number != 8);
            toggle();
        }
    }
}

TEST_F(SettingPanelTest, TheToggleEndsTheCompletionPulse) {
    enter(4);
    level->pulseNextLevelItem();
    game.wait(0.2);
    toggle();
    EXPECT_FALSE(panel->nextLevelItem->hasActions());
    // The arrow is a mirrored picture, so -1 is its full size; a pulse cut short must not leave it
    // larger or smaller.
    EXPECT_EQ(panel->nextLevelItem->scaleX(), -1);
}

// Each way out is taken while the level has a reload pending, which must then come to nothing.
TEST_F(SettingPanelTest, LeavingIsFinal) {
    struct Exit {
        std::function<void()> take;
        const char* destination;
        int page;
    };
    // The lambdas read the panel when they are called, not when the table is built, so each one
    // acts on the panel of the level entered last.
    const Exit exits[]{
        {[&] { game.tapNode(panel->nextLevelItem); }, "Phase7", 7},
        {[&] { game.tapNode(panel->previousLevelItem); }, "phase5", 5},
        {[&] { game.tapNode(panel->homeItem); }, "LevelScreen", 6},
        {[&] { game.back(); }, "LevelScreen", 6},
    };
    globals().isScrollLayerFirstTime = false;
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.destination);
        enter(6);
        toggle();
        // The reload comes due 0.5 s from now, within the wait that follows the exit, so a level
        // that did not know it had been left would add a screen to the list.
        level->run(delay(0.5f), call(level, &PlainLevel::reload));
        const auto start = game.now();
        exit.take();
        game.wait(kSettleSeconds);
        EXPECT_THAT(screensBuilt(game, start), ElementsAre(exit.destination));
        EXPECT_EQ(globals().Which_Page, exit.page);
        EXPECT_EQ(globals().RunningPhase, exit.page);
    }
}

TEST_F(SettingPanelTest, TheSnapshotShowsTheLevelAloneAndIsSharedAtMostEveryThreeSeconds) {
    constexpr const char* kShare = "SaveImageAndroidJNI Image_Save.png";
    enter(4);
    toggle();
    const Sprite* const hand = level->hintLayer->handSprite;
    ASSERT_TRUE(isShown(hand));
    tapAndSettle(game, "Setting_5.png");
    // Only the settling time of 2.5 s has passed since the first share, so this tap is refused.
    // The waits of 0.3 s and 0.5 s further down bring it to 3.3 s, and the next tap shares again.
    game.tapPicture("Setting_5.png");
    EXPECT_EQ(game.hostCount(kShare), 1);
    EXPECT_TRUE(isShown(level->control));
    const Point handBefore = hand->position();
    game.wait(0.3);
    EXPECT_TRUE(isShown(hand));
    EXPECT_NE(hand->position(), handBefore) << "the hint goes on";

    const auto saved = loadPng(files().writablePath("Image_Save.png"));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved == loadPng(files().assetPath("Main_bg.png")));

    game.wait(0.5);
    game.tapPicture("Setting_5.png");
    EXPECT_EQ(game.hostCount(kShare), 2);
}

TEST_F(SettingPanelTest, ASnapshotThatCannotBeSavedIsNotShared) {
    game.expectError("Image_Save.png");
    // A folder takes the file's name, and the folder inside keeps it from being empty, so the
    // picture can neither be written there nor moved over it.
    std::filesystem::create_directories(files().writablePath("Image_Save.png") / "in the way");
    enter(4);
    toggle();
    tapAndSettle(game, "Setting_5.png");
    // The bare method name matches a call with any argument.
    EXPECT_EQ(game.hostCount("SaveImageAndroidJNI"), 0);
    EXPECT_TRUE(isShown(level->control) && isShown(panel->homeItem));
}

}  // namespace
}  // namespace sunquill
