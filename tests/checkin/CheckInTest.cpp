/*
 * Plays the check-in desk of level 6 by simulated touches, and judges it by the pictures in sight,
 * the sounds heard and the calls that reach the host. One group of tests takes over where random
 * play broke off, the others start from a freshly entered level. From there reach() carries the
 * guests on to a task, so a test that calls it repeatedly asks for the tasks in the order in which
 * they come up. Counts run from the start of the game unless a moment is passed with them, so they
 * also show what a reload added.
 */
#include <gmock/gmock.h>

#include <array>
#include <set>

#include "Classes/checkin/Phase_6.h"
#include "Classes/shell/LevelScreen.h"
#include "tests/checkin/CheckInPlayer.h"
#include "tests/support/LevelSteps.h"

namespace sunquill::checkin {
namespace {

constexpr int kLevel = 6;
constexpr char kSceneReport[] = "sendScreen sunquill_Phase_6";
constexpr char kFarewell[] = "ENJOY YOUR STAY AT THE VAR'O DAVAD .mp3";
constexpr char kHintHand[] = "General_Indication Hand.png";
// A touch here hits nothing that answers, yet the game still counts it as a touch.
constexpr Point kEmptyDesk{512, 60};

class CheckInRound : public testing::TestWithParam<std::uint32_t> {};

TEST_P(CheckInRound, IsFinishedByTouchesFromWhereRandomPlayLeftIt) {
    Game game({.seed = GetParam()});
    game.level(kLevel);
    // Seeds 1, 2 and 5 give random play of length 40, 80 and 200, so it breaks off at different
    // depths of the round. The totals below include the guests it met.
    game.monkeyInLevel(40.0 * GetParam(), GetParam());
    playCheckIn(game);
    EXPECT_EQ(game.hostCount(kSceneReport), 6);
    EXPECT_EQ(game.soundCount(kFarewell), 6);
    EXPECT_TRUE(isNextLevelPulsing(game));
}

INSTANTIATE_TEST_SUITE_P(Seeds, CheckInRound, testing::Values(1u, 2u, 5u));

class CheckIn : public testing::Test {
protected:
    // This entry is the first visit of the round, so tests that count visits start from one.
    CheckIn() { game.level(kLevel); }

    void waitForGuest() {
        // A failed ASSERT returns from this helper alone, and the test that called it goes on.
        ASSERT_TRUE(game.waitForSound("PLACE THE LUGGAGE ON THE TRAULY .mp3", 4));
    }

    // Plays on to the task, and waits until the desk listens again.
    void reach(Task task) {
        ASSERT_TRUE(playUntil(game, task));
        game.wait(3);
    }

    void sign() {
        // Signing takes the guest past the scanned passport. Once the tick is tapped the passport
        // travels back and the key card can be taken, which the callers rely on.
        reach(Task::signature);
        scribble(game);
        ASSERT_TRUE(game.tapPicture("phase_6_right_button.png"));
    }

    // No two guests have the same skin.
    int guestsSkin() { return game.find("Phase_6_hand.png")->color().blue; }

    static Point fingertipOf(const Node* hand) {
        // The offset is in the hand's own pixels, 84 left of its centre and 58 above it, so
        // toWorld() accounts for however the hand is placed at that moment.
        return hand->toWorld(hand->size().centre() + Point{-84, 58});
    }

    // Keeps a finger on the hint's fingertip for one of its passes.
    void followHand() {
        const Node* const hand = game.find(kHintHand);
        // Waiting for the hand to vanish first and then to be fully opaque catches a pass at its
        // beginning. A finger put down in the middle of a pass would miss the thing that is to be
        // dragged.
        ASSERT_TRUE(game.waitUntil([&] { return hand->opacity() == 0; }, 6));
        ASSERT_TRUE(game.waitUntil([&] { return hand->opacity() == kOpaque; }, 6));
        // The loop ends when the hand begins to fade, so it depends on move() letting the game run
        // on. The finger is then lifted where the pass ended, which is where the thing belongs.
        game.down(fingertipOf(hand));
        while (hand->opacity() == kOpaque) game.move(fingertipOf(hand));
        game.up();
    }

    Game game;
};

TEST_F(CheckIn, SixDifferentGuestsComeAndTheNextVisitStartsANewRound) {
    for (int round = 0; round < 2; ++round) {
        std::set<int> guests;
        for (int guest = 1; guest <= 6; ++guest) {
            // Counting from the arrival leaves out the bursts that earlier guests were served
            // with.
            const Game::Moment arrival = game.now();
            guests.insert(guestsSkin());
            game.wait(2.5);
            // The sixth arrival itself sets off the level's burst, before that guest has been
            // served.
            EXPECT_EQ(game.soundCount("PARTICLE 1.mp3", arrival), guest == 6 ? 1 : 0);
            ASSERT_TRUE(serveGuest(game));
            // Leaves time for the scene to reload with the next guest, whose skin the next pass
            // reads.
            game.wait(2.5);
        }
        // A set drops duplicates, so a guest who came twice would leave fewer than six.
        EXPECT_EQ(guests.size(), 6u);
        game.level(kLevel);
    }
}

TEST_F(CheckIn, GuestsWhoWereLeftWaitingCountAndTheRoundEndsAtTheFirstKeyCard) {
    // The fixture's entry and these five make six visits with nobody served.
    for (int visit = 2; visit <= 6; ++visit) game.level(kLevel);
    ASSERT_TRUE(serveGuest(game));
    game.wait(5);
    // Still the six entries made above: serving the last guest brings no seventh, even after 5
    // seconds.
    EXPECT_EQ(game.hostCount(kSceneReport), 6);
    EXPECT_EQ(game.soundCount("PARTICLE 1.mp3"), 2);  // the guest's burst and the level's
}

TEST_F(CheckIn, NoNextGuestComesOnceThePlayerHasLeft) {
    ASSERT_TRUE(serveGuest(game));
    game.wait(1.5);  // the reload falls due during the transition
    game.back();
    game.wait(4);
    EXPECT_NE(game.layer<LevelScreen>(), nullptr);
    // The one report is from the fixture's own entry; a reload that went through would add a
    // second.
    EXPECT_EQ(game.hostCount(kSceneReport), 1);
}

TEST_F(CheckIn, NothingAnswersWhileTheGuestComesIn) {
    // After 1.5 seconds the guest is still on the way in, so both the back key and the dragged bag
    // must be ignored.
    game.wait(1.5);
    game.back();
    ASSERT_TRUE(game.dragPicture("phase_6_bag01.png", {{875, 480}}));
    game.wait(2);
    EXPECT_NE(game.layer<Phase_6>(), nullptr);
    EXPECT_EQ(game.soundCount("beg put ib trolly.mp3"), 0);
}

TEST_F(CheckIn, TheGuestIsSadAfter35SecondsWithoutATouch) {
    const auto mood = [&] { return std::string(game.layer<SkeletonAnimation>()->playing()); };
    // The tap at 20 seconds restarts the count. After 34 more the level is 54 seconds old, but the
    // last touch is only 34 back, so the guest is not sad yet; another 12 make it 46.
    game.wait(20);
    game.tap(kEmptyDesk);
    game.wait(34);
    EXPECT_THAT(mood(), testing::Not(testing::HasSubstr("Sad")));
    game.wait(12);
    EXPECT_EQ(mood(), "Ideal_Sad_EB");
    game.tap(kEmptyDesk);
    EXPECT_EQ(mood(), "Ideal");
}

TEST_F(CheckIn, FollowingTheHintHandsLoadsTheBagsScansThePassportAndGivesTheCard) {
    waitForGuest();
    // The hands are listed once, before the first bag moves, and each of the three leads its own
    // bag to the arrow.
    for (const Node* const hand : game.allShown(kHintHand)) {
        game.down(fingertipOf(hand));
        game.slide(centreOf(*game.shown("Arrow.png")));
        game.up();
    }
    ASSERT_EQ(game.soundCount("beg put ib trolly.mp3"), 3);
    followHand();
    ASSERT_EQ(game.soundCount("scan machine door open.mp3"), 1);
    reach(Task::keyCard);
    followHand();
    EXPECT_EQ(game.soundCount(kFarewell), 1);
}

TEST_F(CheckIn, WhatIsLetGoTooSoonGoesBackAndThePanelReturns) {
    // Listed in the order in which a guest needs them, since reach() plays forward.
    const std::pair<Task, const char*> kThings[]{{Task::luggage, "phase_6_bag01.png"},
                                                 {Task::luggage, "phase_6_bag02.png"},
                                                 {Task::passport, "phase_6_passport_close.png"},
                                                 {Task::keyCard, "phase_6_card01.png"}};
    for (const auto& [task, picture] : kThings) {
        SCOPED_TRACE(picture);
        reach(task);
        const Point home = centreOf(*game.shown(picture));
        game.down(home);
        game.slide({600, 200});
        EXPECT_FALSE(isSettingPanelShown(game));
        // The touch is cancelled and not lifted, so the thing must also find its way home when the
        // system takes the touch away.
        game.cancel();
        game.wait(0.6);
        EXPECT_TRUE(isSettingPanelShown(game));
        // Exactly one picture may be left, so no dragged copy stays behind beside the thing
        // itself.
        ASSERT_EQ(game.allShown(picture).size(), 1u);
        EXPECT_LT(distance(centreOf(*game.shown(picture)), home), 5);
    }
}

TEST_F(CheckIn, ThePassportCannotBeScannedBeforeItIsOfferedOrOnItsWayBack) {
    constexpr Point kScanner{155, 265};
    waitForGuest();
    game.drag({centreOf(*game.find("phase_6_passport_close.png")), kScanner});
    EXPECT_EQ(game.soundCount("scan machine door open.mp3"), 0);
    // Signing includes the one proper scan. The drag that follows catches the passport on its way
    // back, so the count must stay at 1.
    sign();
    ASSERT_TRUE(game.waitForPicture("phase_6_passport_close.png", 2));
    game.dragPicture("phase_6_passport_close.png", {kScanner});
    EXPECT_EQ(game.soundCount("scan machine door open.mp3"), 1);
}

TEST_F(CheckIn, EveryOptionAnswersRightUpToItsDrawnCorners) {
    for (int wish = 0; wish < 4; ++wish) {
        reach(Task::wish);
        Node* const wished = wishedOption(game);
        for (Node* const option : optionsInSight(game)) {
            // Tapping the wished option would answer the guest and end the task before the others
            // were tried.
            if (option == wished) continue;
            // The two taps land 2 pixels inside the lower left and the upper right corner. The
            // pause after each lets the wobble end, so that the next corner has to start one of
            // its own.
            const Rect box = worldBox(*option);
            for (const Point corner :
                 {Point{box.x + 2, box.y + 2}, Point{box.right() - 2, box.top() - 2}}) {
                game.tap(corner);
                EXPECT_TRUE(option->hasActions()) << pictureOf(*option);
                game.wait(0.7);
            }
        }
        game.tap({worldBox(*wished).right() - 2, centreOf(*wished).y});
        game.wait(1);
        EXPECT_FALSE(isShown(wished));
    }
}

TEST_F(CheckIn, AWrongPickIsJudgedAtEveryReleaseButTheVoiceSpeaksOnceASecond) {
    reach(Task::wish);
    game.tap(kEmptyDesk);
    EXPECT_EQ(game.soundCount("Tap Wrong Option.mp3"), 0);

    const std::vector<Node*> options = optionsInSight(game);
    // Takes the first option unless that is the wished one, and then the second.
    game.tapNode(options[0] == wishedOption(game) ? options[1] : options[0]);
    game.tap(kEmptyDesk);  // while it wobbles
    game.wait(0.6);
    game.tap(kEmptyDesk);
    // Of the three releases since the wrong pick two are judged, but they lie within one second,
    // so the voice speaks once.
    EXPECT_EQ(game.soundCount("Tap Wrong Option.mp3"), 2);
    EXPECT_EQ(game.soundCount("TRY AGAIN .mp3"), 1);
}

TEST_F(CheckIn, AScribbleAtAnyHeightOfThePadWakesTheButtonsUntilItIsThrownAway) {
    reach(Task::signature);
    for (const float rise : {-40.0f, 0.0f, 40.0f}) {
        // On a clean pad the tick must do nothing. From the second pass on this also shows that
        // the trash button has put it back to sleep.
        game.tapPicture("phase_6_right_button.png");
        ASSERT_EQ(game.soundCount("THAT'S PERFECT .mp3"), 0);
        scribble(game, rise);
        EXPECT_EQ(game.find("phase_6_right_button.png")->opacity(), kOpaque) << rise;
        game.tapPicture("phase_6_trash_button.png");
    }
}

// A stroke of a few pixels, each on a clean pad.
TEST_F(CheckIn, AShortStrokeAnywhereInTheDashedBoxWakesTheButtonsAndOneOffThePadDoesNot) {
    reach(Task::signature);
    const Node* const box = game.find("phase_6_sign_box.png");
    const Node* const accept = game.find("phase_6_right_button.png");
    // In the box's own pixels, from its bottom-left corner: the dashed line, and the pad round it.
    constexpr Rect kDashed{10, 29, 172, 64};
    constexpr Rect kPad{7, 26, 180, 84};
    // A stroke that counted is thrown away at once, so that the next one cannot profit from its
    // ink.
    const auto wakes = [&](Point from, Point to) {
        game.drag({box->toWorld(from), box->toWorld(to)});
        const bool awake = accept->opacity() == kOpaque;
        if (awake) game.tapPicture("phase_6_trash_button.png");
        return awake;
    };

    for (const float across : {0.01f, 0.25f, 0.5f, 0.75f, 0.99f}) {
        for (const float up : {0.02f, 0.4f, 0.98f}) {
            const Point point{kDashed.x + across * kDashed.width, kDashed.y + up * kDashed.height};
            // A step of 8 pixels towards the centre. For 0.5 across and 0.4 up the point is (96,
            // 54.6) and the centre (96, 61), so the difference of 6.4 is stretched to (0, 8). A
            // point exactly at the centre would divide by zero, and the fractions above avoid it.
            const Point inwards =
                (kDashed.centre() - point) * (8 / distance(kDashed.centre(), point));
            EXPECT_TRUE(wakes(point, point + inwards)) << across << ", " << up;
        }
    }

    // Moving along each side of the pad, a little way out. The brush reaches the check square
    // near the pad's lower edge, so the way out is longer to the right and below.
    struct Stroke {
        Point from;
        Point to;
    };
    // The pad spans 7 to 187 across and 26 to 110 up, so the first four strokes run along x = -1,
    // y = 118, x = 237 and y = -74. The fifth lies far off to the upper left.
    constexpr std::array<Stroke, 5> kOutside{{
        {{kPad.x - 8, 40}, {kPad.x - 8, 90}},
        {{20, kPad.top() + 8}, {170, kPad.top() + 8}},
        {{kPad.right() + 50, 40}, {kPad.right() + 50, 90}},
        {{20, kPad.y - 100}, {170, kPad.y - 100}},
        {{-300, 200}, {-200, 300}},
    }};
    for (const auto& [from, to] : kOutside) {
        EXPECT_FALSE(wakes(from, to)) << from.x << ", " << from.y;
    }
}

TEST_F(CheckIn, TheInkIsUnderTheFinger) {
    reach(Task::signature);
    const RenderTexture* const pad = game.layer<RenderTexture>();
    const Point pixel{160, 20};  // from the bottom-left corner
    const Point finger = pad->sprite()->toWorld(pixel);
    const auto ink = [&] {
        // Image rows count from the top and the point from the bottom, hence the subtraction from
        // the height.
        const Image image = pad->readImage();
        return image.at(static_cast<int>(pixel.x), image.height() - static_cast<int>(pixel.y))
            .alpha;
    };
    // The stroke passes through the point and ends 5 pixels beyond it, so the brush has covered it
    // fully.
    game.drag({finger - Point{60, 0}, finger + Point{5, 0}});
    EXPECT_GT(ink(), 200);
    game.tapPicture("phase_6_trash_button.png");
    EXPECT_EQ(ink(), 0);
}

TEST_F(CheckIn, TheHandoverSparklesAtTheGuestsHand) {
    reach(Task::keyCard);
    // Measured before the card is dropped, so that a later movement of the hand cannot shift the
    // point compared.
    const Point hand = centreOf(*game.find("phase_6_passport_hand.png"));
    game.dragPicture("phase_6_card01.png", {hand});
    game.wait(0.2);
    EXPECT_LT(distance(branchOf(*game.layer<ParticleSetup>()).back()->position(), hand), 10);
}

TEST_F(CheckIn, ACardTakenBeforeThePrinterStartsIsNotPrintedAfterwards) {
    sign();
    // The card is dragged right after the signature, before the voice has announced the print-out.
    // Afterwards neither that voice nor a hint hand may come up for a card already given.
    game.dragPicture("phase_6_card01.png", {{430, 410}});
    ASSERT_EQ(game.soundCount(kFarewell), 1);
    game.wait(2);
    EXPECT_EQ(game.soundCount("COLLECT THE PRINT OUT .mp3"), 0);
    EXPECT_FALSE(game.shown(kHintHand));
}

}  // namespace
}  // namespace sunquill::checkin
