#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

#include "Classes/shell/SettingPanel.h"
#include "engine/render/Renderer.h"
#include "tests/game/LevelPlayers.h"
#include "tests/shell/ShellSteps.h"
#include "tests/support/LevelSteps.h"

namespace sunquill {
namespace {

TEST(WholeGame, PlaysFromTheSplashThroughAllEightLevelsByTheNextLevelButton) {
    Game game;
    goToLevelScreen(game);
    tapAndSettle(game, "Level_1.png");

    for (const auto play : kLevelPlayers) {
        const auto start = game.now();
        ASSERT_NO_FATAL_FAILURE(play(game));
        ASSERT_TRUE(
            game.waitUntil([&] { return game.soundCount("PARTICLE 1.mp3", start) > 0; }, 10))
            << "level " << globals().RunningPhase << " was not celebrated";
        if (play == kLevelPlayers.back()) break;
        game.tap(kNextLevelButton);
        game.wait(kSettleSeconds);
    }

    auto screens = screensBuilt(game, Game::Moment::launch);
    std::erase_if(screens, [](const std::string& name) { return name.ends_with("_part"); });
    screens.erase(std::ranges::unique(screens).begin(), screens.end());
    EXPECT_THAT(screens, ElementsAre("Main_Screen", "LevelScreen", "Phase1", "phase_2",
                                     "phase2_bad_room_view", "Phase3", "Phase4", "phase5",
                                     "Phase_6", "Phase7", "Phase8"));
}

// Rough handling, each time followed by the proof that input has come back: the level can still
// be finished, and the back key and the buttons still lead through the menus.
class Soak {
public:
    explicit Soak(std::uint32_t seed) : game_({.seed = seed}), random_(seed), level_(seed) {}

    double minutes() const { return game_.time() / 60; }

    void round() {
        const int level = static_cast<int>(level_++ % kLevelCount) + 1;
        SCOPED_TRACE(format("level %d, %.0f s in", level, game_.time()));
        ASSERT_NO_FATAL_FAILURE(backToMainScreen());
        ASSERT_NO_FATAL_FAILURE(enter(level));
        for (int bout = 0; bout < 4; ++bout) {
            game_.monkeyInLevel(1 + below(30), random_());
            visitBackground();
        }
        ASSERT_NO_FATAL_FAILURE(kLevelPlayers.at(level - 1)(game_));
        for (int bout = 0; bout < 4; ++bout) {
            game_.monkey(1 + below(60), {.seed = random_()});
            visitBackground();
        }
    }

private:
    int below(int count) { return static_cast<int>(random_() % count); }

    // With a finger on the screen, which comes back in the middle of its drag.
    void visitBackground() {
        const auto anywhere = [&] {
            return Point{static_cast<float>(below(1024)), static_cast<float>(below(660))};
        };
        game_.down(anywhere());
        game_.move(anywhere());
        game_.pause();
        game_.wait(below(3));
        game_.resume();
        game_.move(anywhere());
        game_.up();
        EXPECT_TRUE(renderer().capture(*director().runningScene()));
    }

    void backToMainScreen() {
        const auto start = game_.now();
        for (int presses = 0; game_.hostCount("getInstance", start) == 0; ++presses) {
            ASSERT_LT(presses, 8) << "the back key leads nowhere";
            game_.wait(3.5);
            game_.back();
        }
    }

    void enter(int level) {
        goToLevelScreen(game_);
        const std::string card = format("Level_%d.png", level);
        for (int taps = 0; !game_.shown(card); ++taps) {
            ASSERT_LT(taps, kLevelCount) << "the arrows do not lead to " << card;
            game_.tap(level > globals().Which_Page ? Point{953, 397} : Point{70, 397});
            game_.wait(1);
        }
        tapAndSettle(game_, card);
        ASSERT_TRUE(game_.layer<SettingPanel>());
    }

    Game game_;
    std::mt19937 random_;
    std::uint32_t level_;  // counts on from the seed, so that every level has its turn
};

// A whole number from 0 to 2^64 - 1 in the environment, or the fallback where there is none.
// Anything else fails the test, in one line.
std::optional<std::uint64_t> setting(const char* name, std::uint64_t fallback) {
    const char* const text = std::getenv(name);
    if (!text) return fallback;
    const auto number = parseNumber<std::uint64_t>(text);
    if (!number) {
        ADD_FAILURE() << name << " must be a whole number from 0 to 2^64 - 1, not \""
                      << printable(text) << '"';
    }
    return number;
}

// The game's seeds have 32 bits, into which a longer one's higher bits are folded.
std::uint32_t folded(std::uint64_t seed) { return static_cast<std::uint32_t>(seed ^ seed >> 32); }

class RandomPlay : public testing::TestWithParam<std::uint32_t> {};

// SUNQUILL_SOAK_MINUTES makes each seed play that long, and SUNQUILL_SOAK_SEED shifts the seeds.
TEST_P(RandomPlay, NeverBreaksTheGameAndInputAlwaysComesBack) {
    const auto shift = setting("SUNQUILL_SOAK_SEED", 0);
    const auto minutes = setting("SUNQUILL_SOAK_MINUTES", 8);
    if (!shift || !minutes) return;
    Soak soak(folded(GetParam() + *shift));
    while (soak.minutes() < static_cast<double>(*minutes) && !HasFailure()) soak.round();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range<std::uint32_t>(1, kLevelCount + 1));

}  // namespace
}  // namespace sunquill
