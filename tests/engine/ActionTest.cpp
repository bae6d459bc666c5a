/*
 * Runs actions on a node in a live scene, moves the fixture's clock on, and checks where the node
 * ends up, when its actions are gone and which callbacks ran. Steps whose order matters write to
 * one shared log, so a test compares the whole sequence at once. The clock makes 60 frames a
 * second, and the expected numbers count whole frames. Starting an action changes nothing by
 * itself: its first effect comes with the next frame.
 */
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ActionTest : public EngineTest {
protected:
    // A step that writes down when it is started and stopped.
    struct Witness final : CopyableStep<Witness, IntervalStep> {
        // The diary is borrowed, so it has to outlive every action that holds such a step.
        Witness(float seconds, std::string label, std::vector<std::string>* diary)
            : CopyableStep(seconds), name(std::move(label)), lines(diary) {}
        void start(Node& target) override {
            IntervalStep::start(target);
            lines->push_back("start " + name);
        }
        void stop(Node& /*node*/) override { lines->push_back("stop " + name); }

        std::string name;
        std::vector<std::string>* lines;
    };

    Action witness(float seconds, const char* name) {
        return Action::of<Witness>(seconds, name, &log);
    }
    // Only the pointer to the text is captured, which suits literals; the log makes its own string
    // when the step runs.
    Action note(const char* text) {
        return call([this, text] { log.emplace_back(text); });
    }
    // Read from the box because a jump's offset shows there.
    float drawnY() const { return node->boundingBox().y; }

    Node* const node = scene->addChild(Node::create());
    std::vector<std::string> log;
};

TEST_F(ActionTest, EveryEasedMoveEndsExactlyOnItsTargetAndOnTime) {
    for (const Ease ease :
         {Ease::linear, Ease::backIn, Ease::backOut, Ease::backInOut, Ease::bounceOut,
          Ease::bounceInOut, Ease::elasticIn, Ease::elasticInOut}) {
        // From so far away, start plus difference misses the target: floats near 1e6 lie 0.0625
        // apart, so 1e6 + (0.3 - 1e6) gives 0.3125. The exact comparison below fails unless the
        // end is set to the target itself.
        node->setPosition({0.1f, 1e6f});
        node->run(moveTo(0.7f, {-3072, 0.3f}, ease));
        // 0.7 s is 42 frames, so after 41 the move still runs and one more has to end it, whatever
        // the rounding of the summed time.
        frames(41);
        EXPECT_TRUE(node->hasActions());
        frames(1);
        EXPECT_FALSE(node->hasActions());
        EXPECT_EQ(node->position(), (Point{-3072, 0.3f}));
    }
}

TEST(Easing, BackOvershootsBounceReboundsAndElasticSwings) {
    EXPECT_LT(eased(Ease::backIn, 0.3f), 0);
    EXPECT_GT(eased(Ease::backOut, 0.7f), 1);
    EXPECT_LT(eased(Ease::backInOut, 0.2f), 0);
    EXPECT_GT(eased(Ease::backInOut, 0.8f), 1);
    // The curve first touches 1 at 1/2.75 and is at the bottom of its first rebound, 0.75, at
    // 1.5/2.75.
    EXPECT_NEAR(eased(Ease::bounceOut, 1 / 2.75f), 1, 1e-4);
    EXPECT_NEAR(eased(Ease::bounceOut, 1.5f / 2.75f), 0.75, 1e-4);
    EXPECT_NEAR(eased(Ease::bounceInOut, 0.5f), 0.5, 1e-4);
    // With a period of 0.3 the swing peaks at 0.7, where its size is 2^-3 = 0.125; half a period
    // later, at 0.85, it is below zero.
    EXPECT_NEAR(eased(Ease::elasticIn, 0.7f), 0.125, 1e-4);
    EXPECT_LT(eased(Ease::elasticIn, 0.85f), 0);
    EXPECT_GT(eased(Ease::elasticInOut, 0.575f), 1);
}

TEST_F(ActionTest, OfTwoMovesTheLaterWinsAndTheEarlierOnlyKeepsItsTime) {
    node->run(moveTo(2, {200, 0}), note("first over"));
    wait(0.5);
    node->run(moveTo(0.5f, {0, 100}));
    wait(1);
    EXPECT_THAT(log, ElementsAre());
    // Now 2 s have passed and the first move ends. It hands over to its note but must not put the
    // node on its own target, {200, 0}.
    wait(0.5);
    EXPECT_EQ(node->position(), (Point{0, 100}));
    EXPECT_THAT(log, ElementsAre("first over"));
}

TEST_F(ActionTest, AJumpIsAnOffsetOnTopOfMovesAndPlacing) {
    node->run(jump(1, 40));
    node->run(moveTo(0.5f, {0, 100}));
    wait(0.5);
    // Halfway the jump is at its top, 40, above the 100 that the finished move has reached.
    EXPECT_NEAR(drawnY(), 140, 0.01);
    node->setPosition({0, 300});
    EXPECT_NEAR(drawnY(), 340, 0.01);
    wait(0.5);
    EXPECT_EQ(drawnY(), 300);

    node->run(jump(1, 40, 3));
    wait(0.2);
    node->stopAllActions();
    EXPECT_EQ(drawnY(), 300) << "a stopped jump leaves nothing hanging in the air";
}

TEST_F(ActionTest, TweensStartFromWhereTheNodeIsWhenTheirTurnComes) {
    node->setScale(2, -1);
    // The group lasts as long as its longest member, 1 s, so rotateBy begins at 3600 and ends at
    // 3570. Had it taken its start when the action was run, it would end at -30.
    node->run(together(rotateTo(1, 3600), scaleBy(0.5f, 3), fadeOut(1)), rotateBy(1, -30),
              moveTo(0, {5, 5}), fadeTo(0, 100));
    wait(0.5);
    EXPECT_NEAR(node->rotation(), 1800, 0.1);
    EXPECT_NEAR(node->opacity(), 128, 1);
    wait(1.5);
    EXPECT_EQ(node->rotation(), 3570);
    EXPECT_EQ((Point{node->scaleX(), node->scaleY()}), (Point{6, -3}));
    EXPECT_EQ(node->position(), (Point{5, 5}));
    EXPECT_EQ(node->opacity(), 100);
}

TEST_F(ActionTest, ABlinkLeavesTheNodeAsVisibleAsItWas) {
    node->run(blink(1, 2));
    wait(0.1);
    EXPECT_FALSE(node->isVisible());
    wait(0.2);
    EXPECT_TRUE(node->isVisible());
    wait(0.7);
    EXPECT_TRUE(node->isVisible());

    node->run(blink(1, 2));
    // At 0.1 s the first blink has the node hidden. A blink that simply put back what it found at
    // its start would leave the node hidden at 1.1 s, after the first had ended.
    node->run(delay(0.1f), blink(1, 2));
    wait(2);
    EXPECT_TRUE(node->isVisible()) << "the second began while the first had it hidden";
}

TEST_F(ActionTest, AnActionOfNoLengthIsDoneAtTheNextStep) {
    node->run(place({7, 7}), hide());
    EXPECT_TRUE(node->isVisible());
    // One frame is enough for both steps: a step without length passes its turn on within the same
    // frame.
    frames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->position(), (Point{7, 7}));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, RepeatsKeepTimeAndNeverHang) {
    int timed = 0;
    int endless = 0;
    int counted = 0;
    // Each pass takes one and a half frames. Only if the time left over counts towards the next
    // pass do 10 s hold 10 / 0.025 = 400 of them; rounded up to two frames each, they would be
    // 300.
    node->run(repeat(UINT32_MAX, delay(0.025f), call([&] { ++timed; })));
    // A pass without length uses up no time, so it has to be held to one a frame, 600 in 10 s, or
    // the first frame would never end.
    node->run(forever(call([&] { ++endless; })));
    node->run(repeat(3, delay(0.1f), call([&] { ++counted; })), note("after"));
    wait(10);
    EXPECT_EQ(timed, 400);
    EXPECT_EQ(endless, 600);
    EXPECT_EQ(counted, 3);
    EXPECT_THAT(log, ElementsAre("after"));
}

TEST_F(ActionTest, StoppingTellsWhatIsUnderWayAndNothingElse) {
    node->run(forever(witness(0.5f, "a"), together(witness(0.1f, "b"), witness(1, "c")),
                      witness(1, "never")));
    wait(1);
    // At 1 s only "c" is under way, since "b" ended at 0.6 s. Stopping therefore tells "c" alone,
    // and "never" is neither started nor stopped.
    node->stopAllActions();
    wait(2);
    EXPECT_THAT(log, ElementsAre("start a", "stop a", "start b", "start c", "stop b", "stop c"));
}

TEST_F(ActionTest, ACallbackMayStopItsOwnActionOrRemoveItsOwnNode) {
    node->run(call([&] {
                  node->stopAllActions();
                  node->run(note("new"));
              }),
              note("old"));
    Node* const other = scene->addChild(Node::create());
    other->run(together(call([=] { other->removeFromParent(); }), note("removed")));
    // Both callbacks end the action that is calling them, so "old" and "removed" are never
    // reached. The action begun inside the callback waits for the following frame.
    frames(1);
    EXPECT_THAT(log, ElementsAre());
    frames(1);
    EXPECT_THAT(log, ElementsAre("new"));
}

TEST_F(ActionTest, ActionsWaitForTheStage) {
    const Ref<Node> waiting = Node::create();
    waiting->run(delay(0.5f), note("done"));
    // This second does not count towards the delay, because the node is not in the scene yet; the
    // reference keeps it alive meanwhile.
    wait(1);
    scene->addChild(waiting.get());
    wait(0.4);
    EXPECT_THAT(log, ElementsAre());
    wait(0.1);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(ActionTest, ALengthThatIsNoNumberCountsAsNone) {
    // Comparisons with NaN are false, so a plain test for "time is up" would never succeed.
    // Counted as zero, the first delay leaves "after" due at exactly 1 s, and the endless one must
    // not hold up the frame.
    node->run(delay(NAN), delay(1), note("after"));
    node->run(forever(delay(NAN)));
    wait(0.9);
    EXPECT_THAT(log, ElementsAre());
    wait(0.1);
    EXPECT_THAT(log, ElementsAre("after"));
}

}  // namespace
}  // namespace engine
