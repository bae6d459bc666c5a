/*
 * Covers the playback tools from script text to finished program: the frames and touches each
 * command costs, the lines that are refused, random play, screenshots, and the exit status with
 * its messages. It also checks the Game helper on which other tests rely. Where touches matter,
 * stage() swaps the game's scene for a bare layer, often a TouchLog that writes down what it
 * receives. Frame counts are compared exactly, since a recorded script is only worth something if
 * it runs the same way again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Png.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Pack.h"
#include "tests/support/Game.h"
#include "tests/support/HalfPack.h"
#include "tests/support/Shell.h"
#include "tests/support/TouchLog.h"
#include "tools/playback/Script.h"
#include "tools/playback/TemporaryFolder.h"

namespace sunquill {
namespace {

using namespace engine;
using namespace testing;

// Puts a scene of one empty layer in place of the game's.
template <class T>
T* stage(Game& game) {
    // The game gets a moment to put up its own first scene, which is then replaced. These frames
    // pass before the callers read frameCount(), so they do not disturb their sums.
    game.wait(0.1);
    Scene* const scene = Scene::create();
    T* const layer = scene->addChild(make<T>());
    director().replaceScene(scene);
    game.frame();
    return layer;
}

// The number of the line that could not be read, or 0.
int play(Game& game, const std::string& text) {
    std::istringstream script(text);
    return playScript(script, game).value_or(playback::UnreadableLine{}).number;
}

TEST(Script, GivesItsTouchesInTheFramesPromised) {
    const struct {
        const char* script;
        long frames;
        std::vector<std::string> heard;
    } cases[] = {
        {"tap 10 20", 4, {"down 0 10,20", "up 0 10,20"}},
        {"down 1 2 7\n\tmove 3 4 7 # on\r\n\nup 7", 3, {"down 7 1,2", "move 7 3,4", "up 7 3,4"}},
        {"drag 0 0 20 0 20 15",
         6,
         {"down 0 0,0", "move 0 10,0", "move 0 20,0", "move 0 20,10", "move 0 20,15",
          "up 0 20,15"}},
        {"back\nwait 0.5\nmark here", 31, {"back"}},
        {"up\npause\ntap 5 5\nresume", 7, {}},
    };
    // A drag moves at most 10 px a frame: 20 px across takes two moves, 15 px up takes moves of 10
    // and 5, and with the down and the up that makes 6 frames. Likewise back takes 1 frame and
    // wait 0.5 takes 30, while mark takes none. In the paused case nothing is heard, yet its 7
    // frames still pass.
    for (const auto& [script, frames, heard] : cases) {
        SCOPED_TRACE(script);
        Game game;
        const TouchLog* const log = stage<TouchLog>(game);
        const long start = game.frameCount();
        EXPECT_EQ(play(game, script), 0);
        EXPECT_EQ(game.frameCount() - start, frames);
        EXPECT_EQ(log->lines, heard);
    }
}

TEST(Script, StopsAtALineThatMakesNoSense) {
    Game game;
    for (const std::string line :
         {"jump", "tap 1", "tap 1 2 3", "tap 1 2x", "tap nan 2", "wait -1", "wait inf", "level 0",
          "level 9", "level 1.5", "drag 1 2", "drag 1 2 3 4 5", "up -1", "shot", "monkey 1 x"}) {
        // The comment and the blank line are counted too, so the bad line is number 3. The wait
        // after it must not run, which the frame count below confirms.
        EXPECT_EQ(play(game, "# a comment\n\n" + line + "\nwait 1"), 3) << line;
    }
    EXPECT_EQ(game.frameCount(), 0);
}

TEST(Playback, EntersALevelFromTheSplashATransitionOrTheBackground) {
    Game game;
    game.level(5);
    game.wait(3.5);
    EXPECT_THAT(game.texts(Event::Kind::host), Contains("sendScreen sunquill_phase5"));

    game.back();
    ASSERT_TRUE(director().isChangingScene());
    // Level 7 is asked for with the game in the background and a change of scene half done, the
    // hardest place to enter from.
    game.pause();
    game.level(7);
    EXPECT_FALSE(director().isChangingScene());
    // Kept to show that the interrupted change does not come through later and replace the level.
    const Scene* const entered = &game.scene();
    game.wait(5);
    EXPECT_EQ(&game.scene(), entered);
    EXPECT_EQ(game.hostCount("sendScreen sunquill_Phase7"), 1);
}

TEST(Playback, RepeatsItselfForTheSameSeed) {
    const auto transcript = [](std::uint32_t seed) {
        Game game({.seed = seed});
        game.level(4);
        game.monkey(40);
        std::vector<std::string> lines;
        for (const Event& event : game.events()) lines.push_back(event.line());
        return lines;
    };
    const auto first = transcript(5);
    // Seed 6 is played between the two runs of seed 5, so a state left over from another game
    // would show up as a difference.
    EXPECT_NE(transcript(6), first);
    EXPECT_EQ(transcript(5), first);
}

TEST(Playback, ShootsTheSceneInEveryRun) {
    const playback::TemporaryFolder folder;
    // The second run shows that taking pictures still works after an earlier Game has been
    // destroyed.
    for (int run = 0; run < 2; ++run) {
        Game game;
        ASSERT_TRUE(game.shot(folder.path() / "splash.png"));
        game.expectError("nowhere");
        EXPECT_FALSE(game.shot(folder.path() / "nowhere" / "splash.png"));

        const auto splash = loadPng(SUNQUILL_PACK_DIR "/splash_wrenfold.png");
        const auto shot = loadPng(folder.path() / "splash.png");
        ASSERT_TRUE(splash && shot);
        // Compared inside EXPECT_TRUE so that a failure does not print two whole pictures.
        EXPECT_TRUE(encodePng(*shot) == encodePng(*splash));
    }
}

TEST(Monkey, DoesEverythingThatItMayAndKeepsToItsTime) {
    constexpr Rect kForbidden{300, 200, 400, 300};
    Game game;
    auto* const log = stage<TouchLog>(game);
    // Without this a second finger would not be heard, and the search for "move 1" below relies on
    // one.
    input().setMultiTouch(true);

    // Many short runs give the rarer actions, such as a cancelled touch, a chance to occur. Each
    // must take exactly 2 s, or 120 frames, and leave no finger down for the next.
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        const long start = game.frameCount();
        game.monkey(2, {.seed = seed, .backKey = false, .keepOut = {kForbidden}});
        ASSERT_EQ(game.frameCount() - start, 120);
        ASSERT_TRUE(input().activeTouches().empty());
    }
    EXPECT_THAT(log->places, Each(Truly([&](Point at) { return !kForbidden.contains(at); })));
    EXPECT_THAT(log->lines, AllOf(Contains(StartsWith("move 1")), Contains(StartsWith("cancel")),
                                  Not(Contains("back"))));
    // With the default options the back key is allowed, and in five minutes it should be pressed
    // at least once.
    game.monkey(300);
    EXPECT_THAT(log->lines, Contains("back"));
}

TEST(Program, ExitsByWhatHappened) {
    const playback::TemporaryFolder bareMark, halfPack;
    // This folder has a valid mark and the one file the mark lists, so it is accepted as a pack,
    // and the game then runs into missing sounds. The half pack lacks something its mark lists and
    // is refused at the start.
    ASSERT_TRUE(writeFile(bareMark.path() / kPackMark, packMark({"Arrow.png"})));
    ASSERT_TRUE(writeFile(bareMark.path() / "Arrow.png", ""));
    const std::string firstMissing = copyHalfPack(halfPack.path());
    // Status 0 is a run without errors, and 1 is one that reported errors or could not make its
    // data folder. Status 2 means that the script, the arguments or the pack could not be used.
    // Control characters and bytes that are not UTF-8 are printed as \x and two digits, while the
    // é stays as it is.
    const struct {
        std::string script, arguments;
        int status;
        std::string printed;
    } cases[] = {
        {"wait 1.5\nmark the end", "-", 0, "\n1.500 mark the end\n"},
        {"mark andré \x1b[31m", "-", 0, "\n0.000 mark andré \\x1b[31m\n"},
        {"", "--language fr -", 0, "0.000 host call_multilang 19\n"},
        {"", "--assets " + bareMark.path().string() + " -", 1,
         "0.000 error screeen 2.mp3: missing\n"},
        {"", "--assets / -", 2, "/ is not a baked Sunquill pack"},
        {"", "--assets " + halfPack.path().string() + " -", 2, "as it lacks " + firstMissing},
        {"", "--assets \"$(printf '/no/\\033[31mred\\nsecond')\" -", 2,
         "sunquill-playback: there is no folder at /no/\\x1b[31mred\\x0asecond\n"},
        {"wait 1\n\xbe", "-", 2, "line 2: \\xbe\n"},
        {"wait 1\nhop", "-", 2, "line 2: hop"},
        {"", "no-such-script", 2, "no-such-script"},
        {"", "/", 2, "line 1"},
        {"", "--seed x -", 2, "not a seed"},
        {"", "-h", 0, "Usage: sunquill-playback "},
        {"", "--help", 0, "Usage: sunquill-playback "},
        {"", "--hop -", 2, "'--hop'\nsunquill-playback: try --help\n"},
        {"", "''", 2, "sunquill-playback: cannot open an empty file name\n"},
        {"", "--data " + bareMark.path().string() + "/sunquill.pack/data -", 1,
         "sunquill-playback: cannot make " + bareMark.path().string() + "/sunquill.pack/data: "},
    };
    for (const auto& [script, arguments, status, printed] : cases) {
        // The script stands in single quotes and so must not contain one. The arguments are left
        // to the shell, which is how the printf case gets its control characters and '' becomes an
        // empty name.
        const Outcome outcome =
            runInShell("echo '" + script + "' | '" SUNQUILL_PLAYBACK_PROGRAM "' " + arguments);
        EXPECT_EQ(outcome.status, status) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(printed));
    }
}

TEST(Game, FailsATestForAnErrorOrTheLackOfAnExpectedOne) {
    // The temporary Game is destroyed at the end of the statement, and that is when it complains
    // of the error that never came.
    EXPECT_NONFATAL_FAILURE(Game().expectError("rain"), "rain");
    // The temporary lives until the whole expression ends, so the error is logged while it exists.
    // The extra parentheses keep the macro from splitting at the comma.
    EXPECT_NONFATAL_FAILURE((Game(), logError("thunder")), "thunder");
}

TEST(Game, SeesOnlyWhatAChildCould) {
    const std::function<void(Node&)> waysToHide[] = {
        [](Node& sprite) { sprite.parent()->setVisible(false); },
        [](Node& sprite) { sprite.parent()->setScaleX(0); },
        [](Node& sprite) { sprite.setOpacity(0); },
        [](Node& sprite) {
            sprite.setPosition({5000, 100});
        },
    };
    // Whichever way it is hidden, shown() must no longer give the sprite, while find() still does.
    for (const auto& hide : waysToHide) {
        Game game;
        Node* const sprite = stage<Layer>(game)->addChild(Sprite::create("Setting_1.png"));
        EXPECT_EQ(game.shown("Setting_?.png"), sprite);
        hide(*sprite);
        EXPECT_EQ(game.shown("Setting_1.png"), nullptr);
        EXPECT_EQ(game.find("Setting_1.png"), sprite);
    }
}

TEST(Game, PagesAStripUntilTheItemShows) {
    Game game;
    auto* const layer = stage<Layer>(game);
    Node* const strip = layer->addChild(ScrollView::create({200, 100}))->container();
    int taps = 0;
    MenuItem* const item = MenuItem::create("Setting_2.png", [&](MenuItem*) { ++taps; });
    // The view is 200 px wide and the item is at x = 500. One page brings it to 300, still
    // outside, and the second to 100, the middle of the view.
    strip->addChild(Menu::create({item}))->setPosition({500, 50});
    const auto page = [&](MenuItem*) {
        // The strip glides for half a second, so pageTo() cannot judge by the frame of the tap
        // alone.
        strip->run(moveTo(0.5f, strip->position() - Point{200, 0}));
    };
    layer->addChild(Menu::create({MenuItem::create("Setting_Next.png", page)}));

    EXPECT_THAT(game.findAll("Setting_2.png"), ElementsAre(item));
    EXPECT_FALSE(game.tapPicture("Setting_2.png"));
    EXPECT_EQ(game.pageTo("Setting_2.png", "Setting_Next.png"), item);
    EXPECT_TRUE(game.tapPicture("Setting_2.png"));
    EXPECT_EQ(taps, 1);
    // For a picture that is nowhere on the strip the paging has to come to an end by itself.
    EXPECT_EQ(game.pageTo("Setting_3.png", "Setting_Next.png"), nullptr);
}

}  // namespace
}  // namespace sunquill
