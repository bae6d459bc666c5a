/*
 * Feeds touches and back keys to the engine's input, lets frames deliver them, and compares what
 * was heard with an expected list. Ears and menu items write into the same diary, so the order
 * between listeners is checked as well. A frame has to run between a touch and its check, because
 * what came in since the last frame is handed over together. heard() empties the diary, which lets
 * one test go through several gestures.
 */
#include "engine/input/Input.h"

#include "engine/core/Text.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Menu.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Writes down all that it hears.
struct Ear : Layer {
    Ear(Diary* log, std::string label, TouchRouting wanted = {})
        : diary(log), name(std::move(label)), routing(wanted) {
        setTouchEnabled(true);
    }

    TouchRouting touchRouting() const override { return routing; }
    // Touches that come one by one and touches that come in a batch are noted in the same words,
    // so a test can compare the order across both kinds. Returning true claims the touch, and its
    // end is then heard too.
    bool touchBegan(const Touch& /*touch*/) override {
        note("down");
        return true;
    }
    void touchEnded(const Touch& /*touch*/) override { note("up"); }
    void touchesBegan(Touches /*touches*/) override { note("down"); }
    void touchesMoved(Touches touches) override {
        // How many touches came in the batch and where the first now is: two fingers, the first at
        // x = 3, read as "a 2 to 3".
        note(format("%zu to %g", touches.size(), touches.front().location.x));
    }
    void touchesEnded(Touches /*touches*/) override { note("up"); }
    void keyBackClicked() override { note("back"); }
    void note(const std::string& what) { diary->push_back(name + " " + what); }

    Diary* diary;
    std::string name;
    TouchRouting routing;
};

class InputTest : public EngineTest {
protected:
    // Without a routing the layer hears batches; {true, 5} asks for one by one at priority 5, and
    // a further true for swallowing.
    Ear* listen(const char* name, TouchRouting routing = {}) {
        return scene->addChild(make<Ear>(&diary, name, routing));
    }

    // A menu at the window's centre with a row of 100 x 100 items named from "0".
    Menu* addMenu(int count) {
        Menu* const menu = scene->addChild(Menu::create());
        for (int index = 0; index < count; ++index) {
            // The index is captured by value, so an item keeps its own number after the loop has
            // moved on.
            const auto fire = [this, index](MenuItem*) { diary.push_back(std::to_string(index)); };
            menu->addChild(MenuItem::create("button.png", fire))->setSize({100, 100});
        }
        menu->alignHorizontally(20);
        return menu;
    }

    // Down and up both go in before the frame, so one frame delivers the whole tap.
    static void tap(Point point) {
        input().touchDown(0, point);
        input().touchUp(0, point);
        frames(1);
    }

    Diary heard() { return std::exchange(diary, {}); }

    Diary diary;
};

TEST_F(InputTest, OneByOneComesFirstByPriorityAndTheLatestFirstAmongEquals) {
    listen("old");
    listen("new");
    listen("late", {true, 5});
    listen("early", {true, -5});
    input().touchDown(0, {});
    frames(1);
    EXPECT_THAT(heard(), ElementsAre("early down", "late down", "new down", "old down"));
    input().touchUp(0, {});
    frames(1);
    heard();

    // Priority 0 stands between early at -5 and late at 5. The touch is swallowed there, so late,
    // new and old hear nothing of it.
    listen("greedy", {true, 0, true});
    tap({});
    EXPECT_THAT(heard(), ElementsAre("early down", "greedy down", "early up", "greedy up"));
}

TEST_F(InputTest, ALayerSwitchedOffInMidGestureHearsNoMoreOfIt) {
    Ear* const ear = listen("a");
    input().touchDown(0, {});
    frames(1);
    ear->setTouchEnabled(false);
    // Switching on again does not revive the old gesture: its move and lift stay unheard, and the
    // last two entries come from the tap.
    ear->setTouchEnabled(true);
    input().touchMove(0, {5, 5});
    input().touchUp(0, {});
    frames(1);
    tap({});
    EXPECT_THAT(heard(), ElementsAre("a down", "a down", "a up"));
}

TEST_F(InputTest, MovesAreMergedAndASecondFingerNeedsMultiTouch) {
    listen("a");
    // All moves go in before the single frame. Finger 0 ends by a cancel, which the layer hears as
    // a lift.
    const auto gesture = [] {
        input().touchDown(0, {});
        input().touchDown(1, {});
        for (const float x : {1.0f, 2.0f, 3.0f}) {
            input().touchMove(0, {x, 0});
            input().touchMove(1, {9, 0});
        }
        input().touchUp(1, {});
        input().touchCancel(0);
        frames(1);
    };
    gesture();
    // Finger 1 is ignored altogether, and the three moves of finger 0 arrive as one, with the last
    // place, x = 3.
    EXPECT_THAT(heard(), ElementsAre("a down", "a 1 to 3", "a up"));
    input().setMultiTouch(true);
    gesture();
    EXPECT_THAT(heard(), ElementsAre("a down", "a down", "a 2 to 3", "a up", "a up"));
}

TEST_F(InputTest, GoingToTheBackgroundEndsTheGestureAndDropsInput) {
    listen("a");
    input().touchDown(0, {});
    frames(1);
    // Pausing ends the touch that is down, hence the first "a up". The tap made meanwhile is lost,
    // not kept for later.
    director().pause();
    tap({});
    director().resume();
    tap({});
    EXPECT_THAT(heard(), ElementsAre("a down", "a up", "a down", "a up"));
}

TEST_F(InputTest, AMenuFiresTheItemUnderTheLiftedFingerAndSwallowsTheTouch) {
    listen("level");
    Menu* const menu = addMenu(3);
    // Three items of 100 and two gaps of 20 make 340, so the first centre lies at -170 + 50 =
    // -120.
    EXPECT_EQ(menu->children().front()->position(), (Point{-120, 0}));

    // The menu's centre is at 512, so the finger goes down on item 0 at 392 and is lifted on item
    // 2 at 632.
    input().touchDown(0, {392, 384});
    input().touchMove(0, {632, 384});
    input().touchUp(0, {632, 384});
    frames(1);
    EXPECT_THAT(heard(), ElementsAre("2"));

    tap({452, 384});  // in the gap
    EXPECT_THAT(heard(), ElementsAre("level down", "level up"));

    menu->alignVertically(0);
    // Stacked without gaps, item 0 is the top one, its centre at 384 + 100 = 484.
    tap({512, 484});
    EXPECT_THAT(heard(), ElementsAre("0"));
}

TEST_F(InputTest, AMenuDoesNotFireWhatGoesOutOfPlayBeforeOrDuringTheTouch) {
    const std::vector<std::function<void(Menu*, MenuItem*)>> spoilers{
        [](Menu*, MenuItem* item) { item->setScale(0); },
        [](Menu*, MenuItem* item) { item->setEnabled(false); },
        [](Menu*, MenuItem* item) { item->setVisible(false); },
        [](Menu*, MenuItem* item) { item->removeFromParent(); },
        [](Menu* menu, MenuItem*) { menu->setScale(0); },
        [](Menu* menu, MenuItem*) { menu->setEnabled(false); },
        [](Menu* menu, MenuItem*) { menu->parent()->setVisible(false); },
    };
    for (const bool during : {false, true}) {
        for (const auto& spoil : spoilers) {
            // The last spoiler hides the scene itself, so each round has to show it again.
            scene->setVisible(true);
            Menu* const menu = addMenu(1);
            input().touchDown(0, kWindowCentre);
            // With this frame the menu has taken the touch before the item is spoilt; without it
            // the touch is still waiting.
            if (during) frames(1);
            spoil(menu, static_cast<MenuItem*>(menu->children().front().get()));
            input().touchUp(0, kWindowCentre);
            frames(1);
            EXPECT_THAT(heard(), ElementsAre()) << &spoil - spoilers.data() << ' ' << during;
            menu->removeFromParent();
        }
    }
}

TEST_F(InputTest, AMenuGoesByWhereTheFingerIsLiftedYetForgivesAnItemThatMovesAway) {
    Menu* const menu = addMenu(1);
    input().touchDown(0, kWindowCentre);
    input().touchUp(0, {0, 0});
    frames(1);
    EXPECT_THAT(heard(), ElementsAre());

    input().touchDown(0, kWindowCentre);
    frames(1);
    menu->setPosition({0, 0});
    input().touchUp(0, kWindowCentre);
    frames(1);
    EXPECT_THAT(heard(), ElementsAre("0"));
}

TEST_F(InputTest, AMenuWhoseGestureIsDroppedGoesBackToWaiting) {
    addMenu(1);
    input().touchDown(0, kWindowCentre);
    frames(1);
    director().replaceScene(scene);
    frames(1);
    // This lift belongs to the dropped gesture and fires nothing; the single "0" comes from the
    // tap.
    input().touchUp(0, kWindowCentre);
    tap(kWindowCentre);
    EXPECT_THAT(heard(), ElementsAre("0"));
}

TEST_F(InputTest, AMenuSwitchedOffInMidGestureGoesBackToWaiting) {
    Menu* const menu = addMenu(1);
    input().touchDown(0, kWindowCentre);
    frames(1);
    menu->setTouchEnabled(false);
    menu->setTouchEnabled(true);
    input().touchUp(0, kWindowCentre);
    tap(kWindowCentre);
    EXPECT_THAT(heard(), ElementsAre("0"));
}

TEST_F(InputTest, DuringATransitionBothScenesRunAndNeitherHearsAnything) {
    listen("old")->setBackKeyEnabled(true);
    // Due at 0.8 and 1.8 seconds. The transition is over after 1, so the second call must not
    // come.
    scene->run(delay(0.8f), call([&] { diary.emplace_back("old ran"); }), delay(1),
               call([&] { diary.emplace_back("old outlived"); }));
    Scene* const next = Scene::create();
    next->addChild(make<Ear>(&diary, "new"))->setBackKeyEnabled(true);
    next->run(delay(0.1f), call([&] { diary.emplace_back("new ran"); }));

    director().replaceScene(FadeTransition::create(1, next));
    wait(0.9);
    input().backKey();
    tap({});
    EXPECT_THAT(heard(), ElementsAre("new ran", "old ran"));

    wait(2);
    EXPECT_EQ(director().runningScene(), next);
    input().backKey();
    tap({});
    EXPECT_THAT(heard(), ElementsAre("new back", "new down", "new up"));
}

}  // namespace
}  // namespace engine
