/*
 * Checks the desktop player from single SDL events up to the exit status of the finished program.
 * Events go straight into Controls, and a logging node in the scene tells which touches arrived;
 * the sharing tests call the host on folders of their own; the player tests open a window on the
 * off-screen driver or run the program through a shell. The last tests run copies of the play and
 * test scripts in bare folders. Driver variables and the working directory belong to the whole
 * process, so they are set before the code that reads them runs.
 */
#include "desktop/Controls.h"
#include "desktop/DesktopHost.h"
#include "desktop/Player.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/HalfPack.h"
#include "tests/support/Shell.h"
#include "tests/support/TouchLog.h"
#include "tools/playback/OffscreenContext.h"
#include "tools/playback/TemporaryFolder.h"

namespace desktop {
namespace {

using namespace engine;
using namespace testing;

class ControlsTest : public EngineTest {
protected:
    ControlsTest() {
        // The dummy driver needs no display, and has to be chosen before the video system starts.
        setenv("SDL_VIDEODRIVER", "dummy", true);
        EXPECT_EQ(SDL_VideoInit(nullptr), 0);
    }
    ~ControlsTest() override { SDL_VideoQuit(); }

    // The window is 512 by 256 and the scene 1024 by 768 with y upwards, so x doubles while y is
    // flipped and tripled: (128, 64) becomes (256, 576).
    void send(const SDL_Event& event) { controls.handle(event, {512, 256}); }
    // The mouse number tells a real mouse from the clicks that SDL makes up for a touch screen.
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        send({.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}});
    }
    void motion(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void finger(Uint32 type, SDL_FingerID id, float x) {
        send({.tfinger = {.type = type, .touchId = 5, .fingerId = id, .x = x, .y = 0.25f}});
    }
    std::vector<std::string> heard() {
        // Runs a frame so that the touches reach the log, which is then emptied for the next call.
        frames(1);
        return std::exchange(log->lines, {});
    }

    Controls controls;
    sunquill::TouchLog* const log = scene->addChild(make<sunquill::TouchLog>());
};

TEST_F(ControlsTest, TheMouseIsOneFingerInTheStretchedWindow) {
    motion(1, 1);
    button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 128, 64);
    motion(200, 64);
    motion(256, 128);
    button(SDL_MOUSEBUTTONUP, 900, 300);
    motion(1, 1);
    // Movement without the left button held and the right button leave no trace. The two moves
    // within one frame arrive as the last one, and the release outside the window is held to its
    // edge.
    EXPECT_THAT(heard(), ElementsAre("down 0 256,576", "move 0 512,384", "up 0 1024,0"));
}

TEST_F(ControlsTest, ATouchScreenGivesUpToTwoFingersAndNoEcho) {
    input().setMultiTouch(true);
    finger(SDL_FINGERDOWN, 70, 0.25f);
    // SDL's mouse echo of the touch above, which must not become another finger.
    button(SDL_MOUSEBUTTONDOWN, 128, 64, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 80, 0.5f);
    finger(SDL_FINGERDOWN, 90, 0.75f);
    finger(SDL_FINGERUP, 70, 0.25f);
    // This finger came down third and was turned away. It stays ignored even though the first has
    // been lifted since.
    finger(SDL_FINGERMOTION, 90, 1);
    finger(SDL_FINGERMOTION, 80, 0);
    // Ends the remaining touch with a cancel where it last was, not with an ordinary release.
    controls.liftAllFingers();
    EXPECT_THAT(heard(), ElementsAre("down 0 256,576", "down 1 512,576", "up 0 256,576",
                                     "move 1 0,576", "cancel 1 0,576"));
}

TEST_F(ControlsTest, EscapeHeldDownIsOneBackKey) {
    // A held key sends one press with repeat 0 and then further ones with repeat 1.
    for (const Uint8 repeat : {0, 1, 1}) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    }
    EXPECT_THAT(heard(), ElementsAre("back"));
}

using DesktopHostTest = EngineTest;

TEST_F(DesktopHostTest, SharingKeepsEveryCopyUnderItsDate) {
    // Neither of these two folders exists yet, so sharing has to make both.
    DesktopHost host({.picturesFolder = folder / "new" / "Pictures"});
    const HostCall share{HostClass::bridge, "SaveImageAndroidJNI", HostSignature::takesText,
                         "a.png"};
    // The picture has not been written yet, so this call must report it by name.
    host.call(share);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("a.png")));

    for (const char* const picture : {"first", "second", "third"}) {
        ASSERT_TRUE(writeFile(folder / "a.png", picture));
        // The three calls can fall within the same second, so the date alone would not keep the
        // names apart. The contents show that no copy replaced another.
        host.call(share);
    }
    std::vector<std::string> kept;
    for (const auto& copy : std::filesystem::directory_iterator(folder / "new" / "Pictures")) {
        EXPECT_THAT(copy.path().filename(), MatchesRegex("Sunquill [0-9]{4}-[0-9]{2}-.*\\.png"));
        kept.push_back(readFile(copy, kLargestAsset).bytes.value());
    }
    EXPECT_THAT(kept, UnorderedElementsAre("first", "second", "third"));
}

// A copy that a kill stopped leaves its draft in the pictures folder, where the user sees it.
TEST_F(DesktopHostTest, SharingRemovesOnlyTheDraftsThatStoppedCopiesLeft) {
    const std::filesystem::path pictures = folder / "Pictures";
    // Drafts of the host's own naming, one of them with the number that a second copy of the same
    // time carries.
    const std::vector<std::string> left{"Sunquill 2027-07-04 16.05.09.png.0123abcd.part",
                                        "Sunquill 2027-07-04 16.05.09 (12).png.89abcdef.part"};
    // Each misses the pattern in one respect: no date, another first word, a letter for the
    // number, and an ending other than that of a draft.
    const std::vector<std::string> others{"Sunquill notes.png.01234567.part",
                                          "Holiday 2027-07-04 16.05.09.png.01234567.part",
                                          "Sunquill 2027-07-04 16.05.09 (x).png.01234567.part",
                                          "Sunquill 2027-07-04 16.05.09.png.old"};
    ASSERT_TRUE(makeFolder(pictures));
    for (const auto& names : {left, others}) {
        for (const std::string& name : names) {
            ASSERT_TRUE(writeFile(pictures / name, "half of it"));
            backdate(pictures / name, 120);
        }
    }
    // Named like a draft but not backdated, so another copy may still be writing it, and it must
    // stay.
    const std::string fresh = "Sunquill 2027-07-04 16.05.10.png.fedcba98.part";
    ASSERT_TRUE(writeFile(pictures / fresh, "being written"));

    ASSERT_TRUE(writeFile(folder / "a.png", "picture"));
    DesktopHost({.picturesFolder = pictures})
        .call({HostClass::bridge, "SaveImageAndroidJNI", HostSignature::takesText, "a.png"});
    EXPECT_THAT(namesIn(pictures),
                UnorderedElementsAre(others[0], others[1], others[2], others[3], fresh,
                                     MatchesRegex("Sunquill [-0-9]+ [.0-9]+\\.png")));
}

TEST_F(DesktopHostTest, SaysWhyItCannotMakeThePicturesFolder) {
    // A plain file stands where a folder is needed, so making the one below it must fail. The
    // picture itself exists, which leaves the folder as the sole cause of the error.
    ASSERT_TRUE(writeFile(folder / "file", ""));
    DesktopHost host({.picturesFolder = folder / "file" / "Pictures"});
    ASSERT_TRUE(writeFile(folder / "a.png", "picture"));
    host.call({HostClass::bridge, "SaveImageAndroidJNI", HostSignature::takesText, "a.png"});
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("cannot make"), HasSubstr("Not a directory"))));
}

TEST(Player, IsInTheBackgroundWhileMinimised) {
    // Starts the off-screen driver, on which the window then opens.
    ASSERT_TRUE(playback::OffscreenContext().makeCurrent());
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const playback::TemporaryFolder home;
    Window window(/*fullscreen=*/false);
    ASSERT_EQ(window.failure(), "");
    Player player(window, SUNQUILL_PACK_DIR, {.dataFolder = home.path() / "new"});
    // The missing data folder has been made, and the settings are already written once the player
    // exists.
    EXPECT_TRUE(exists(home.path() / "new" / "settings.json"));

    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        // The quit event behind each window event makes run() return after it has handled the
        // change. The same player is then run again for the second change.
        for (SDL_Event event : {SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = change}},
                                SDL_Event{.type = SDL_QUIT}}) {
            SDL_PushEvent(&event);
        }
        EXPECT_TRUE(player.run());
        EXPECT_EQ(director().isPaused(), change == SDL_WINDOWEVENT_MINIMIZED);
    }
}

TEST(Player, SaysWhyItCannotMakeItsFolderAndPlaysOn) {
    ASSERT_TRUE(playback::OffscreenContext().makeCurrent());
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const playback::TemporaryFolder home;
    ASSERT_TRUE(writeFile(home.path() / "file", ""));
    const std::filesystem::path impossible = home.path() / "file" / "sunquill";
    Window window(/*fullscreen=*/false);
    ASSERT_EQ(window.failure(), "");

    // Capturing starts before the player is made, since it complains while it is being
    // constructed.
    testing::internal::CaptureStderr();
    Player player(window, SUNQUILL_PACK_DIR, {.dataFolder = impossible});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said,
                StartsWith("sunquill: cannot make " + impossible.string() + ": Not a directory\n"));

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    // The lack of a data folder must not keep the game from starting and ending normally.
    EXPECT_TRUE(player.run());
}

TEST(User, KeepsTheDataInAnAbsoluteFolderOnly) {
    // A relative or empty variable counts as if it were not set. With "rel" for the data home the
    // folder falls back to the one below the home folder; without an absolute home folder as well
    // there is none, and the path stays empty. An absolute data home still serves when the home
    // folder is missing, but pictures then have no place.
    const struct {
        const char *dataHome, *home, *pictures;
        std::filesystem::path data, picturesFolder;
    } cases[] = {
        {"/data", "/home/a", "/home/a/Bilder", "/data/sunquill", "/home/a/Bilder"},
        {nullptr, "/home/a", nullptr, "/home/a/.local/share/sunquill", "/home/a/Pictures"},
        {"rel", "/home/a", "Bilder", "/home/a/.local/share/sunquill", "/home/a/Pictures"},
        {"", "", nullptr, "", ""},
        {"rel", "rel", nullptr, "", ""},
        {"/data", "", nullptr, "/data/sunquill", ""},
    };
    for (const auto& [dataHome, home, pictures, data, picturesFolder] : cases) {
        const User user = User::of("de_AT.UTF-8", dataHome, home, pictures);
        // The country and the encoding are cut off the locale.
        EXPECT_EQ(user.language, "de");
        EXPECT_EQ(user.dataFolder, data) << home;
        EXPECT_EQ(user.picturesFolder, picturesFolder) << home;
    }
}

TEST(Player, WithNoFolderForItsDataPlaysWithoutSavingAndSaysSo) {
    ASSERT_TRUE(playback::OffscreenContext().makeCurrent());
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const playback::TemporaryFolder started;
    const std::filesystem::path before = std::filesystem::current_path();
    // An empty working directory would reveal files written to a relative path, which an empty
    // data folder could easily lead to.
    std::filesystem::current_path(started.path());
    Window window(/*fullscreen=*/false);
    ASSERT_EQ(window.failure(), "");

    testing::internal::CaptureStderr();
    {
        Player player(window, SUNQUILL_PACK_DIR, {});
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        EXPECT_TRUE(player.run());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "sunquill: neither XDG_DATA_HOME nor HOME names an absolute folder, so nothing is "
              "saved\n");
    // Restored because later tests run in the same process, and because the temporary folder is
    // about to be removed.
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(started.path()));
}

TEST(Player, SaysInOneLineWhatItLacks) {
    const playback::TemporaryFolder halfPack;
    // The copy returns the first file it left out, which the message must then name.
    const std::string firstMissing = sunquill::copyHalfPack(halfPack.path());
    const struct {
        std::string environment, arguments, lack;
    } cases[] = {
        {"", "--assets /no/such/pack", "/no/such/pack"},
        {"", "--assets /", "/ is not a baked Sunquill pack"},
        {"", "--assets " + halfPack.path().string(), "as it lacks " + firstMissing + ": "},
        {"", "--assets \"$(printf '/no/\\033[31mred\\nsecond')\"",
         R"(there is no folder at /no/\\x1b\[31mred\\x0asecond)"},
        {"", "--assets ''", "an empty folder name holds no pack"},
        {"-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "", "display"},
        {"SDL_VIDEODRIVER=dummy", "", "OpenGL"},
    };
    for (const auto& [environment, arguments, lack] : cases) {
        // The first column goes to env, which takes both assignments and its own option -u to
        // unset a variable.
        const auto outcome =
            sunquill::runInShell("env " + environment + " '" SUNQUILL_PROGRAM "' " + arguments);
        EXPECT_EQ(outcome.status, 1);
        // The pattern covers the whole output and allows one line break, at its end. The folder
        // name with an escape code and a line break must therefore come out as \x1b and \x0a. The
        // expected text is part of the pattern, which is why its backslashes are doubled.
        EXPECT_THAT(outcome.output, MatchesRegex("sunquill: [^\n]*" + lack + "[^\n]*\n"));
    }
}

TEST(Player, NamesWhatItCannotTakeInItsOwnName) {
    // These patterns too must match the whole output. The last case passes a raw escape character
    // between a and b, and expects it spelled out as a\x1bb.
    const std::pair<std::string, std::string> cases[] = {
        {"--hop", "sunquill: [^\n]*'--hop'\nsunquill: try --help\n"},
        {"-x", "sunquill: [^\n]*'x'\nsunquill: try --help\n"},
        {"--assets", "sunquill: [^\n]*'--assets' requires an argument\nsunquill: try --help\n"},
        {"''", "sunquill: unexpected empty argument\n"},
        {"\"$(printf 'a\\033b')\"", "sunquill: unexpected a\\\\x1bb\n"},
    };
    for (const auto& [arguments, said] : cases) {
        const auto outcome = sunquill::runInShell("'" SUNQUILL_PROGRAM "' " + arguments);
        // Status 2 marks a command line that was not understood, where a missing pack or display
        // gives 1.
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_THAT(outcome.output, MatchesRegex(said)) << arguments;
    }
}

// ./play answers --help before it installs or builds anything, so a copy of it with no
// installer beside it must still answer, in the player's own words, whenever the player would.
TEST(Play, AnswersHelpBeforeBuildingAndAsThePlayerDoes) {
    const playback::TemporaryFolder copy;
    // The usage text keeps its place relative to the script, in a folder named desktop.
    std::filesystem::create_directories(copy.path() / "desktop");
    for (const char* const file : {"play", "desktop/usage.txt"}) {
        std::filesystem::copy(std::filesystem::path(SUNQUILL_SOURCE_DIR) / file,
                              copy.path() / file);
    }
    const auto run = [](const std::string& program, const std::string& arguments) {
        // With empty standard input a command that asked a question would get no answer and could
        // not hang the test.
        return sunquill::runInShell("'" + program + "' " + arguments + " </dev/null");
    };
    const auto help = run(SUNQUILL_PROGRAM, "--help");
    ASSERT_EQ(help.status, 0);
    EXPECT_THAT(help.output, StartsWith("Usage: sunquill"));

    // Long options may be shortened as far as they stay unique, and help wins over whatever
    // follows it. In "--as -h -h" the first -h is the folder name that the option takes, and only
    // the second asks for help.
    for (const char* const arguments : {"-h", "--fullscreen --help", "--he", "--h", "-hh", "-hx",
                                        "unexpected --help", "--as -h -h", "--assets=-x --he"}) {
        EXPECT_EQ(run(SUNQUILL_PROGRAM, arguments).output, help.output) << arguments;
        const auto play = run((copy.path() / "play").string(), arguments);
        EXPECT_EQ(play.status, 0) << arguments;
        EXPECT_EQ(play.output, help.output) << arguments;
    }
    // The player takes these otherwise, and so ./play goes on to build, which this copy cannot.
    for (const char* const arguments :
         {"-xh", "--help=yes", "--assets --help", "-- --help", "--hop --help", "--=x --help"}) {
        // Here --help is not reached as an option: an unknown option comes first, or it is taken
        // as the folder name, or it follows the -- that ends the options. "--help=yes" gives a
        // value to an option that has none.
        EXPECT_THAT(run(SUNQUILL_PROGRAM, arguments).output, Not(HasSubstr("Usage:"))) << arguments;
        const auto play = run((copy.path() / "play").string(), arguments);
        EXPECT_NE(play.status, 0) << arguments;
        EXPECT_THAT(play.output, Not(HasSubstr("Usage:"))) << arguments;
    }
}

// So does ./test, in its own words, and its copy without the installer beside it builds nothing.
TEST(TestCommand, AnswersHelpBeforeBuilding) {
    const playback::TemporaryFolder copy;
    std::filesystem::copy(std::filesystem::path(SUNQUILL_SOURCE_DIR) / "test", copy.path());
    // Help must also be found behind other options and their arguments.
    for (const char* const arguments : {"--help", "-h", "--sanitize --help", "-R Maze -h"}) {
        const auto help = sunquill::runInShell("'" + (copy.path() / "test").string() + "' " +
                                               arguments + " </dev/null");
        EXPECT_EQ(help.status, 0) << arguments;
        // The text must come without comment signs, so that it reads as help and not as lines of a
        // script.
        EXPECT_THAT(help.output, AllOf(StartsWith("Installs what is missing"),
                                       HasSubstr("./test --tidy"), Not(HasSubstr("#"))))
            << arguments;
    }
    // The script itself is still the one entry in the folder, so nothing was installed or built
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(copy.path()), {}), 1);
}

}  // namespace
}  // namespace desktop
