/*
 * Checks movements, wobbles, particle bursts and timed sounds by letting the game's clock run and
 * sampling the outcome at chosen moments. `EffectsTest` looks at positions, scales and the log of
 * sounds. `SoundActionTest` replaces the audio device with one that counts, because the log tells
 * when a sound starts but not whether it still plays. The samples lie shortly before and after a
 * change, so a changed delay or duration shows up as a failure.
 */
#include "Classes/kit/Effects.h"

#include "Classes/kit/EntryEffects.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SoundAction.h"
#include "tests/kit/KitTest.h"

namespace sunquill {
namespace {

using testing::ElementsAre;
using enum ActionEffects;

constexpr Point kHome{300, 200};

class EffectsTest : public KitTest {
protected:
    Node* newNode() { return addNode(scene, Node::create(), kHome); }

    // The node's scales after each of `steps` waits, in tenths.
    std::vector<std::pair<long, long>> scalesOf(const Node* node, int steps, double seconds) {
        std::vector<std::pair<long, long>> scales;
        while (steps-- > 0) {
            game.wait(seconds);
            // Rounding to tenths absorbs the small error of sampling on whole frames: 1.04 and
            // 0.96 both give 10.
            scales.emplace_back(std::lround(node->scaleX() * 10), std::lround(node->scaleY() * 10));
        }
        return scales;
    }
};

TEST_F(EffectsTest, EntriesWaitAScreenAwayAndExitsEndThere) {
    struct Row {
        ActionEffects entry, exit;
        Point away;
    };
    // Away is one screen of 1024 by 768 from `kHome`: 200 + 768 = 968 and 200 - 768 = -568
    // upright, 300 - 1024 = -724 and 300 + 1024 = 1324 sideways.
    for (const auto [entry, exit, away] : {Row{DropFromTop, ExitUp, {300, 968}},
                                           {RiseFromBottom, ExitDown, {300, -568}},
                                           {EnterFromLeft, ExitLeft, {-724, 200}},
                                           {EnterFromRight, ExitRight, {1324, 200}}}) {
        Node* const coming = newNode();
        Node* const going = newNode();
        EntryEffects::EntryAction(coming, 0.5f, 1, entry);
        EntryEffects::EntryAction(going, 0.5f, 1, exit);
        // The delay is 1 s and the movement takes 0.5 s. At 0.95 s nothing has moved yet, and at
        // 1.55 s both nodes have arrived.
        game.wait(0.95);
        EXPECT_EQ(coming->position(), away);
        EXPECT_EQ(going->position(), kHome);
        game.wait(0.6);
        EXPECT_EQ(coming->position(), kHome);
        EXPECT_EQ(going->position(), away);
    }
}

TEST_F(EffectsTest, WobblesPassThroughTheirScales) {
    using Scales = std::vector<std::pair<long, long>>;
    Node* const node = newNode();
    EntryEffects::EntryAction(node, 0.5f, 0.5f, PulseSmall);
    // The first 0.5 s is the delay, so the scale is still 1; the pulse reaches 0.8 at 1 s and is
    // back at 1.5 s. The next call passes no delay, and its first sample already shows the peak.
    EXPECT_EQ(scalesOf(node, 3, 0.5), (Scales{{10, 10}, {8, 8}, {10, 10}}));
    EntryEffects::EntryAction(node, 0.5f, PulseBig);
    EXPECT_EQ(scalesOf(node, 2, 0.5), (Scales{{11, 11}, {10, 10}}));
    // The 9 does not hold this wobble back: the first sample, after 0.5 s, is already stretched.
    // Each wobble must end at scale 1, since the next one starts on the same node.
    EntryEffects::EntryAction(node, 0.5f, 9, SquashStretch);
    EXPECT_EQ(scalesOf(node, 5, 0.5), (Scales{{12, 10}, {10, 12}, {12, 10}, {10, 12}, {10, 10}}));
    Effects::ShakingJelly_Square(node, 0.5f, 9);
    EXPECT_EQ(scalesOf(node, 5, 0.5), (Scales{{12, 12}, {10, 12}, {12, 10}, {10, 12}, {10, 10}}));
    Effects::ShakingJelly_Square_menu(node, 1, 0.5f);
    EXPECT_EQ(scalesOf(node, 1, 0.5), (Scales{{10, 14}}));
    EXPECT_EQ(scalesOf(node, 1, 1), (Scales{{10, 10}}));
}

TEST_F(EffectsTest, AShakeStopsEverythingElseAndTakesItsOwnTime) {
    Node* const node = newNode();
    // Without the shake this move would have carried the node well away from `kHome` by the first
    // check.
    node->run(moveTo(3, {900, 700}));
    EntryEffects::EntryAction(node, 5, 1, Shake);
    game.wait(0.9);
    EXPECT_EQ(node->position(), kHome);
    game.wait(0.3);
    EXPECT_NE(node->position(), kHome);
    // By now 1.52 s have passed: 1 s of delay and about half a second of shaking. The 5 passed as
    // duration has no say in it.
    game.wait(0.32);
    EXPECT_EQ(node->position(), kHome);
    EXPECT_FALSE(node->hasActions());

    EntryEffects::EntryAction(node, static_cast<ActionEffects>(12));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(EffectsTest, ABurstAskedForTwiceComesOnceAtTheFirstTimeAsTheLatestKind) {
    auto* const bursts = scene->addChild(ParticleSetup::create());
    bursts->ResetParticle(false, kHome, 0.1f);
    game.wait(1);
    audio().loopEffect("CLAP.mp3");
    // Two requests overlap here. The burst comes at the 0.1 s of the first, but with the kind of
    // the second, which plays "PARTICLE 1.mp3", stands at the window's centre despite `kHome`, and
    // ends the looping clap. The further second of waiting shows that no burst follows at the
    // second's own time.
    bursts->ResetParticle(false, kHome, 0.1f);
    bursts->ResetParticle(true, kHome, 1);
    game.wait(0.15);
    EXPECT_FALSE(game.isLooping("CLAP.mp3"));
    game.wait(1);
    EXPECT_THAT(sounds(), ElementsAre("PARTICLE.mp3", "CLAP.mp3", "PARTICLE 1.mp3"));
    ASSERT_EQ(bursts->children().size(), 2u);
    EXPECT_EQ(bursts->children()[0]->position(), kHome);
    EXPECT_EQ(bursts->children()[1]->position(), kWindowCentre);
}

// A device that only counts the effects that have been started and not stopped.
struct CountingBackend final : AudioBackend {
    explicit CountingBackend(int& count) : playing(count) {}
    void playEffect(const Effect&) override { ++playing; }
    void stopEffect(EffectId) override { --playing; }
    void stopAllEffects() override { playing = 0; }
    void setEffectsVolume(float) override {}
    void playMusic(const std::filesystem::path&) override {}
    void setMusicPaused(bool) override {}
    void setMusicVolume(float) override {}

    // Refers to the fixture's counter, so a test can read it although the audio engine owns the
    // backend.
    int& playing;
};

class SoundActionTest : public KitTest {
protected:
    SoundActionTest() { audio().setBackend(std::make_unique<CountingBackend>(playing)); }

    int playingAfter(double seconds) {
        game.wait(seconds);
        return playing;
    }

    int playing = 0;
};

TEST_F(SoundActionTest, PlaysWhenItsTurnComesAndIsCutOffAtItsEnd) {
    // Two claps of 1 s each fill the time from 2.5 to 4.5 s, and the samples fall at 2.4, 2.6, 4.4
    // and 4.6 s. A count of 1 at 4.4 s also proves that the first clap was stopped, or there would
    // be 2.
    scene->run(delay(2.5f), repeat(2, SoundAction::create("CLAP.mp3", 1)));
    EXPECT_EQ(playingAfter(2.4), 0);
    EXPECT_EQ(playingAfter(0.2), 1);
    EXPECT_EQ(playingAfter(1.8), 1);
    EXPECT_EQ(playingAfter(0.2), 0);
}

TEST_F(SoundActionTest, FallsSilentWhenItsNodeIsStopped) {
    // A reversed sound action must still play its sound. Stopping the node silences it at once,
    // with no frame in between.
    scene->run(delay(0.1f), SoundAction("CLAP.mp3", 5).reverse());
    EXPECT_EQ(playingAfter(1), 1);
    scene->stopAllActions();
    EXPECT_EQ(playing, 0);
}

}  // namespace
}  // namespace sunquill
