/*
 * Runs a script against the game from the command line. main reads the options, the first play
 * checks the asset pack and opens the script, and the second makes the Playback and prints its
 * events as they happen. Events go to standard output and complaints to standard error, so the two
 * can be told apart. The exit status comes from the events, unless something could not be read,
 * which outranks a game error.
 */
#include <getopt.h>

#include <array>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Pack.h"
#include "tools/playback/Playback.h"
#include "tools/playback/Script.h"

namespace {

using namespace playback;

// These are the exit codes that the usage text promises.
enum Status { kPlayed = 0, kGameError = 1, kUnreadable = 2 };

constexpr std::string_view kUsage =
    R"(Usage: sunquill-playback [--seed N] [--language CODE] [--data DIR] [--assets DIR] SCRIPT
Plays the game on a virtual 60 Hz clock, with no window. SCRIPT is a file, or - for standard input.

  level N                 enter level N and wait out the transition
  wait SECONDS            let time pass
  tap X Y                 down, three frames, up, one frame (design pixels, y up)
  down X Y [FINGER]       one event, then one frame; so are move X Y [FINGER] and up [FINGER]
  drag X1 Y1 X2 Y2 ...    down, along the points at 10 px a frame, up
  back, pause, resume     the back key; to the background and back
  monkey SECONDS [SEED]   random taps, drags, rubs, second fingers, cancels and back keys
  shot FILE               draw the frame into a PNG
  mark TEXT               print "TIME mark TEXT" and flush
  # ...                   a comment

Prints "TIME sound FILE", "TIME music FILE", "TIME host METHOD [ARGUMENT]" and "TIME error TEXT".
Exits with 0; with 1 after any error line; with 2 for a script that it cannot read, or an
asset folder that is not a whole baked pack. -h or --help prints this.
)";

void say(std::string_view line) { std::cerr << "sunquill-playback: " << line << '\n'; }

// Returns the status, so that a caller can complain and leave in one statement.
int refuse(const std::string& reason) {
    say(reason);
    return kUnreadable;
}

// As plain text, and named as such when it is empty.
std::string fileName(std::string_view name) {
    return name.empty() ? "an empty file name" : engine::printable(name);
}

int play(std::istream& script, PlaybackOptions options) {
    Status status = kPlayed;
    // Set before the game is made, because launching it can already record events. The callback
    // holds a reference to status, which is declared before game and so outlives it.
    options.onEvent = [&status](const Event& event) {
        std::cout << event.line() << '\n';
        // Lets a program that reads the output through a pipe see all events up to the mark
        // without delay.
        if (event.kind == Event::Kind::mark) std::cout.flush();
        if (event.kind == Event::Kind::error) status = kGameError;
    };
    Playback game(std::move(options));
    // The lines before the unreadable one have been played and their events printed by now.
    if (const auto line = playScript(script, game)) {
        return refuse("cannot read line " + std::to_string(line->number) + ": " +
                      engine::printable(line->text));
    }
    return status;
}

int play(const std::string& scriptName, const PlaybackOptions& options) {
    // The same default as Playback's own, worked out here so that the pack is checked before a
    // game is launched on it.
    const auto pack = options.assetFolder.empty() ? builtPack() : options.assetFolder;
    if (const auto problem = engine::packProblem(pack)) return refuse(*problem);
    // Without it the game still plays, and its writes fail.
    if (!options.dataFolder.empty()) engine::makeFolder(options.dataFolder);

    // Lines from standard input are played as they arrive, so another program can steer the game
    // step by step.
    if (scriptName == "-") return play(std::cin, options);
    std::ifstream script(scriptName);
    return script ? play(script, options) : refuse("cannot open " + fileName(scriptName));
}

}  // namespace

int main(int count, char** arguments) {
    // Five options and a sixth entry left all zero, which getopt_long needs to find the end.
    constexpr std::array<option, 6> kOptions{{
        {"seed", required_argument, nullptr, 's'},
        {"language", required_argument, nullptr, 'l'},
        {"data", required_argument, nullptr, 'd'},
        {"assets", required_argument, nullptr, 'a'},
        {"help", no_argument, nullptr, 'h'},
    }};

    // Until the game has a log of its own, what the engine logs is playback's to say.
    engine::setLogSink(
        [](engine::LogLevel, std::string_view, std::string_view text) { say(text); });
    // getopt's own complaints then name the program, not the path by which it was started.
    std::string name = "sunquill-playback";
    // getopt_long reads this pointer, so name has to live as long as the parsing.
    arguments[0] = name.data();

    PlaybackOptions options;
    // Only h has a short form. The other letters are just the values that the long options return.
    for (int key; (key = getopt_long(count, arguments, "h", kOptions.data(), nullptr)) != -1;) {
        switch (key) {
            case 's': {
                const auto seed = engine::parseNumber<std::uint32_t>(optarg);
                // Refused here, before any game is made.
                if (!seed) return refuse("not a seed: " + engine::printable(optarg));
                options.seed = *seed;
                break;
            }
            case 'l': options.language = optarg; break;
            case 'd': options.dataFolder = optarg; break;
            case 'a': options.assetFolder = optarg; break;
            // Asked-for help goes to standard output and counts as success, even if other
            // arguments follow.
            case 'h': std::cout << kUsage; return kPlayed;
            // An unknown option or a missing value, about which getopt has already printed its own
            // line.
            default: return refuse("try --help");
        }
    }
    // optind is now the first argument that is no option. With "--seed 7 a.txt" the count is 4 and
    // optind 3, so exactly one is left.
    if (optind != count - 1) return refuse("give one script, or try --help");
    return play(arguments[optind], options);
}
