/*
 * Checks the screen on which levels are chosen: a strip of cards, one per level, with an arrow at
 * each side and buttons for home and language. The tests tap fixed places and then read which card
 * is shown, which arrows are dimmed, which screens were built and what the globals hold. The
 * touchManage flag tells whether a card has accepted a tap, and from then on the screen must
 * ignore other input until it is replaced. RunningPhase carries the level's number and decides
 * which page a new level screen opens on.
 */
#include "Classes/shell/Levels.h"
#include "tests/shell/ShellSteps.h"

namespace sunquill {
namespace {

constexpr Point kPreviousArrow{70, 397};
constexpr Point kNextArrow{953, 397};
constexpr Point kHome{850, 700};
constexpr Point kLanguage{950, 700};

class LevelScreenTest : public testing::Test {
protected:
    void SetUp() override { goToLevelScreen(game); }

    void turnPage(Point arrow) {
        game.tap(arrow);
        // Lets the strip finish its slide; a tap that comes sooner is ignored.
        game.wait(0.6);
    }

    // With no card or several in sight it returns a text that matches no picture name, so the
    // comparison fails with a readable message.
    std::string card() {
        const auto cards = game.allShown("Level_?.png");
        return cards.size() == 1 ? pictureOf(*cards.front()) : "not one card";
    }

    // Several buttons match the picture pattern, so the arrow is picked out by its centre. If no
    // button is there, the answer is false.
    bool isDimmed(Point arrow) {
        for (const Node* const item : game.allShown("Setting_*.png")) {
            if (centreOf(*item) == arrow) return item->opacity() == 150;
        }
        return false;
    }

    Game game;
};

TEST_F(LevelScreenTest, PagesOneAtATimeAndStopsAtBothEnds) {
    EXPECT_TRUE(isDimmed(kPreviousArrow));
    turnPage(kPreviousArrow);
    EXPECT_EQ(card(), "Level_1.png");

    // The second tap falls into the slide started by this one, so the strip moves to page 2, not
    // 3, and clicks once.
    game.tap(kNextArrow);
    turnPage(kNextArrow);
    EXPECT_EQ(card(), "Level_2.png");
    EXPECT_FALSE(isDimmed(kPreviousArrow) || isDimmed(kNextArrow));
    EXPECT_EQ(game.soundCount("play button.mp3"), 1);

    // From page 2 only six turns are left; the other four must do nothing.
    for (int tap = 0; tap < 10; ++tap) turnPage(kNextArrow);
    EXPECT_EQ(card(), "Level_8.png");
    EXPECT_TRUE(isDimmed(kNextArrow));

    turnPage(kPreviousArrow);
    EXPECT_EQ(card(), "Level_7.png");
    EXPECT_EQ(globals().Which_Page, 7);
    EXPECT_FALSE(isDimmed(kNextArrow));
}

TEST_F(LevelScreenTest, EachCardOpensItsLevelAndTheBackKeyReturnsToIt) {
    constexpr std::array kNames{"Phase1", "phase_2", "Phase3", "Phase4",
                                "phase5", "Phase_6", "Phase7", "Phase8"};
    for (int level = 1; level <= kLevelCount; ++level) {
        // The log is read from here on, so that each level is checked for its own screens and its
        // one advertisement.
        const auto start = game.now();
        game.tap(kWindowCentre);
        game.wait(4);
        game.back();
        game.wait(kSettleSeconds);

        const auto built = screensBuilt(game, start);
        EXPECT_THAT(built, testing::Contains(kNames[level - 1]));
        EXPECT_EQ(card(), format("Level_%d.png", level));
        EXPECT_EQ(isDimmed(kPreviousArrow), level == 1);
        EXPECT_EQ(isDimmed(kNextArrow), level == kLevelCount);
        EXPECT_EQ(game.hostCount("showInterstitialAd", start), 1);
        // On the last level the next arrow is dimmed and this turn does nothing.
        turnPage(kNextArrow);
    }
}

TEST_F(LevelScreenTest, ACardTakesATapButNotADrag) {
    // 16 px to either side makes a drag, while the 14 px below still pass for a tap.
    game.drag({{500, 384}, {516, 384}});
    game.drag({{500, 384}, {484, 384}});
    game.tap({512, 175});  // below the card and the tap area
    EXPECT_FALSE(globals().touchManage);

    game.drag({{500, 384}, {514, 384}});
    EXPECT_TRUE(globals().touchManage);
}

TEST_F(LevelScreenTest, EveryCardTakesATapAnywhereOnItsFace) {
    // A new level screen, on the page of the level.
    const auto showCard = [&](int level) {
        globals().RunningPhase = level;
        director().replaceScene(LevelScreen::scene());
        game.wait(1);
        return game.shown(format("Level_%d.png", level));
    };
    // Covers all cards, since their pictures may differ in size; the places are worked out from
    // each card's own box.
    for (int level = 1; level <= kLevelCount; ++level) {
        const Node* const card = showCard(level);
        ASSERT_TRUE(card);
        const Rect face = worldBox(*card);
        const Rect inner{face.x + 20, face.y + 20, face.width - 40, face.height - 40};
        // The middle of each edge, 3 px inside, and the corners of a box drawn in by 20 px on
        // every side.
        const Point places[] = {
            {face.centre().x, face.y + 3},
            {face.centre().x, face.top() - 3},
            {face.x + 3, face.centre().y},
            {face.right() - 3, face.centre().y},
            {inner.x, inner.y},
            {inner.right(), inner.y},
            {inner.x, inner.top()},
            {inner.right(), inner.top()},
        };
        for (const Point place : places) {
            SCOPED_TRACE(testing::Message()
                         << "level " << level << " at " << place.x << "," << place.y);
            // Builds the screen again for each place, because an accepted tap locks it and would
            // hide the result of the next one.
            showCard(level);
            // The finger moves 4 px towards the middle, or to the left if it is there already, so
            // it does not slip off the card's side.
            const Point inwards{place.x < face.centre().x ? 4.f : -4.f, 0};
            game.drag({place, place + inwards});  // a tap that has moved a little
            EXPECT_TRUE(globals().touchManage);
        }
    }
}

TEST_F(LevelScreenTest, ALaunchLocksEverythingElse) {
    const auto start = game.now();
    // Tapped one after another without waiting. One sound and one new screen show that only the
    // first tap counted.
    for (const Point place : {kWindowCentre, kWindowCentre, kNextArrow, kHome, kLanguage}) {
        game.tap(place);
    }
    game.back();
    EXPECT_THAT(game.texts(Event::Kind::sound, start), ElementsAre("PARTICLE.mp3"));
    game.wait(kSettleSeconds);
    EXPECT_THAT(screensBuilt(game, start), ElementsAre("Phase1"));
}

TEST_F(LevelScreenTest, TheBackKeyClosesThePopupAndThenLeaves) {
    game.tap(kLanguage);
    // Pressed right after the tap, with no wait for the popup to settle; it must close the popup
    // and not leave the screen.
    game.back();
    game.wait(kSettleSeconds);
    EXPECT_TRUE(game.layer<LevelScreen>());
    EXPECT_FALSE(game.find("PopUp_Box.png"));

    game.back();
    game.wait(kSettleSeconds);
    EXPECT_TRUE(game.layer<Main_Screen>());
}

// Whichever way out is taken first, the screen is still until it goes: what follows is neither
// seen nor heard. The sounds are those from before the next screen is built.
TEST(LevelScreenWayOut, OnlyTheFirstIsTaken) {
    struct Case {
        const char* name;
        int page;
        Point first;
        std::function<void(Game&)> then;
        std::vector<std::string> heard;
        const char* destination;
    };
    const auto tap = [](Point place) { return [place](Game& game) { game.tap(place); }; };
    const std::vector<std::string> click{"Other button.mp3"};
    const std::vector<std::string> burst{"PARTICLE.mp3"};
    const Case cases[]{
        {"home, then a card", 1, kHome, tap(kWindowCentre), click, "Main_Screen"},
        {"home, then an arrow", 1, kHome, tap(kNextArrow), click, "Main_Screen"},
        {"home, then the language", 1, kHome, tap(kLanguage), click, "Main_Screen"},
        {"home, twice", 1, kHome, tap(kHome), click, "Main_Screen"},
        {"home, then the back key", 1, kHome, [](Game& game) { game.back(); }, click,
         "Main_Screen"},
        {"a card that stays enabled, twice", 7, kWindowCentre, tap(kWindowCentre), burst, "Phase7"},
    };
    for (const Case& way : cases) {
        SCOPED_TRACE(way.name);
        Game game;
        goToLevelScreen(game);
        // Starts on page 1, so a case for page 7 turns six times and one for page 1 not at all.
        for (int page = 1; page < way.page; ++page) {
            game.tap(kNextArrow);
            game.wait(0.6);
        }
        const auto start = game.now();
        game.tap(way.first);
        way.then(game);
        // Short enough to end before the next screen is built, whose sounds would otherwise be
        // counted too.
        game.wait(0.1);
        EXPECT_EQ(game.texts(Event::Kind::sound, start), way.heard);
        EXPECT_FALSE(game.find("PopUp_Box.png"));
        game.wait(kSettleSeconds);
        EXPECT_THAT(screensBuilt(game, start), ElementsAre(way.destination));
    }
}

TEST_F(LevelScreenTest, ACardCaughtAsItSlidesAwayKeepsItsPlaceAmongTheLevels) {
    game.tap(kNextArrow);
    // The first card is still sliding out to the left when it is caught. It must open level 1,
    // though the strip is already on its way to page 2.
    game.tap({230, 384});
    game.wait(kSettleSeconds);
    EXPECT_EQ(globals().RunningPhase, 1);
    EXPECT_EQ(globals().Which_Page, 1);
}

TEST(LevelStrip, IsDeafWhileItFirstSlidesIn) {
    Game game;
    game.wait(kSettleSeconds);
    game.tapPicture("Main_play.png");
    game.wait(1.7);
    // The scene change is over by now, so if the tap is ignored, the cause is the strip's own
    // slide.
    ASSERT_FALSE(director().isChangingScene());
    // Asserts that there was a card to tap; without it the check below would pass for the wrong
    // reason.
    ASSERT_TRUE(game.tapPicture("Level_1.png"));
    EXPECT_FALSE(globals().touchManage);

    game.wait(0.3);
    game.tapPicture("Level_1.png");
    EXPECT_TRUE(globals().touchManage);
}

}  // namespace
}  // namespace sunquill
