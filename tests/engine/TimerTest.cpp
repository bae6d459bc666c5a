/*
 * Checks when a node's timers fire and in what order. A Clockwork appends a letter to fired for
 * each callback, so one string shows both count and order, while the tests move time on with wait,
 * frames or the director itself. Actions are mixed in where their order against timers matters.
 */
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

struct Clockwork : Node {
    void a() { fired += 'a'; }
    void b() { fired += 'b'; }
    void again() {
        fired += 'g';
        scheduleOnce(&Clockwork::again, 1);
    }
    void cancelB() { unschedule(&Clockwork::b); }
    void leave() { removeFromParent(); }

    std::string fired;
};

class TimerTest : public EngineTest {
protected:
    // This reference keeps the node alive after leave has taken it out of the scene, so fired can
    // still be read.
    const Ref<Clockwork> node = scene->addChild(make<Clockwork>());
};

TEST_F(TimerTest, AskingAgainKeepsTheRemainingTime) {
    node->scheduleOnce(&Clockwork::a, 1);
    node->schedule(&Clockwork::b, 1);
    wait(0.5);
    node->schedule(&Clockwork::a, 5);
    node->schedule(&Clockwork::b, 2);
    wait(0.5);
    EXPECT_EQ(node->fired, "ab");
    // At 1 s both have fired. With its new interval of 2, b follows at 3, 5 and 7 s.
    wait(6);
    EXPECT_EQ(node->fired, "abbbb") << "the one-shot stays one; the other took the new interval";
}

// again schedules itself from inside its own call. Were the old timer still registered, that would
// count as asking again for it, and the chain would stop after one g.
TEST_F(TimerTest, AOneShotIsForgottenBeforeItIsCalled) {
    node->scheduleOnce(&Clockwork::again, 1);
    wait(3);
    EXPECT_EQ(node->fired, "ggg");
}

TEST_F(TimerTest, TimersDueTogetherFireInTheOrderAskedUnlessCancelledMeanwhile) {
    node->scheduleOnce(&Clockwork::b, 0.016f);
    node->scheduleOnce(&Clockwork::a, 0.001f);
    frames(1);
    EXPECT_EQ(node->fired, "ba");

    // cancelB runs first and stops b, though b is due in the same frame. leave then takes the node
    // off stage before a has its turn.
    node->scheduleOnce(&Clockwork::cancelB, 0);
    node->scheduleOnce(&Clockwork::b, 0);
    node->scheduleOnce(&Clockwork::leave, 0);
    node->scheduleOnce(&Clockwork::a, 0);
    frames(2);
    EXPECT_EQ(node->fired, "ba");
}

TEST_F(TimerTest, ARepeatingTimerCarriesItsRemainderOver) {
    node->schedule(&Clockwork::a, 0.02f);
    node->schedule(&Clockwork::b, 0, 4);
    wait(5);
    // 5 / 0.02 is 250, although the interval is no whole number of frames. b fires in each frame
    // from 4 s to 5 s with both ends included, which makes 61 at 60 frames a second.
    EXPECT_EQ(std::ranges::count(node->fired, 'a'), 250);
    EXPECT_EQ(std::ranges::count(node->fired, 'b'), 61);
}

TEST_F(TimerTest, NeitherALongFrameNorAPauseSkipsAhead) {
    node->scheduleOnce(&Clockwork::a, 1);
    director().frame(30);
    director().pause();
    wait(5);
    director().resume();
    wait(0.9);
    EXPECT_EQ(node->fired, "");
    wait(0.1);
    EXPECT_EQ(node->fired, "a");
}

TEST_F(TimerTest, TimersRunAfterActionsAndOnlyOnStage) {
    const Ref<Clockwork> waiting = make<Clockwork>();
    waiting->scheduleOnce(&Clockwork::a, 0);
    waiting->run(call(waiting.get(), &Clockwork::b));
    wait(1);
    EXPECT_EQ(waiting->fired, "");
    scene->addChild(waiting.get());
    frames(1);
    EXPECT_EQ(waiting->fired, "ba");
}

// A branch on its way out: what it had asked for, and what it asks for after, moves it but calls
// nothing. Its parent and its siblings go on as before.
TEST_F(TimerTest, ADismissedBranchGoesOnMovingButCallsNothing) {
    Clockwork* const leaving = node->addChild(make<Clockwork>());
    Clockwork* const sibling = scene->addChild(make<Clockwork>());
    for (Clockwork* const clock : {node.get(), leaving, sibling}) {
        clock->schedule(&Clockwork::a, 0.5f);
        clock->run(delay(0.5f), call(clock, &Clockwork::b));
    }
    leaving->run(moveTo(1, {100, 0}));
    wait(0.25);
    node->dismiss();
    leaving->scheduleOnce(&Clockwork::again, 0);
    leaving->run(call(leaving, &Clockwork::again));
    wait(0.5);

    EXPECT_TRUE(leaving->isDismissed());
    EXPECT_FALSE(sibling->isDismissed());
    EXPECT_EQ(node->fired + leaving->fired, "");
    EXPECT_EQ(sibling->fired, "ba");
    // The move began at 0 s and went on through the dismissal at 0.25 s, so at 0.75 s it has
    // covered 75 of 100.
    EXPECT_FLOAT_EQ(leaving->position().x, 75);
}

TEST_F(TimerTest, ADelayInThePastOrOfNoNumberIsDueAtOnceAndOnlyOnce) {
    node->scheduleOnce(&Clockwork::a, NAN);
    // The enormous overdue time is not carried over; otherwise b would be due again in the second
    // frame.
    node->schedule(&Clockwork::b, 1, -1e30f);
    frames(2);
    EXPECT_EQ(node->fired, "ab");
}

}  // namespace
}  // namespace engine
