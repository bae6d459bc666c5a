/*
 * Plays a script by turning each line into a step, a stored call of one Playback method, and
 * running it before the next line is read. Small readers take the arguments from the line's Words,
 * which remembers if anything was missing or out of range. The step runs only after that has been
 * checked, so a bad line does nothing, though the lines before it have been played.
 */
#include "tools/playback/Script.h"

#include <functional>
#include <limits>
#include <vector>

#include "Classes/shell/Levels.h"
#include "tools/playback/Words.h"

namespace playback {
namespace {

using engine::Point;
using Step = std::function<void(Playback&)>;

// Generous limits, which still keep a slip of the pen from playing for ever.
constexpr float kFarthest = 100'000;
constexpr double kLongestSeconds = 1'000'000;

Point point(Words& words) {
    // Braces make x be read before y.
    return {words.number(-kFarthest, kFarthest), words.number(-kFarthest, kFarthest)};
}

double seconds(Words& words) { return words.number(0.0, kLongestSeconds); }

int finger(Words& words) {
    // May be left out, and is then finger 0, as in Playback's own defaults.
    return words.atEnd() ? 0 : words.number(0, std::numeric_limits<int>::max());
}

std::vector<Point> path(Words& words) {
    // At least two points. An odd number of coordinates leaves the last point without its y, which
    // spoils the line.
    std::vector<Point> points{point(words), point(words)};
    while (!words.atEnd()) points.push_back(point(words));
    return points;
}

MonkeyOptions monkeyOptions(Words& words) {
    // Without a seed the monkey goes on with the playback's generator.
    if (words.atEnd()) return {};
    return {.seed = words.number(0u, std::numeric_limits<std::uint32_t>::max())};
}

// An empty remainder counts as amiss, so shot and mark need their text.
std::string text(Words& words) { return std::string(words.remainder()); }

// Reads a method's arguments in order, each with its own reader, and keeps them for the call.
template <class Method, class... Readers>
Step step([[maybe_unused]] Words& words, Method method, Readers... readers) {
    // The braces make the readers run from left to right, as the words stand; a function call's
    // parentheses would not promise that. Default arguments do not work through a method pointer,
    // so each parameter needs a reader.
    return [method, arguments = std::tuple{readers(words)...}](Playback& game) {
        std::apply([&](const auto&... each) { (game.*method)(each...); }, arguments);
    };
}

int level(Words& words) { return words.number(1, sunquill::kLevelCount); }

// Null for a line that names no command.
Step readStep(Words& words) {
    const std::string_view command = words.word();
    if (command == "level") return step(words, &Playback::level, level);
    if (command == "wait") return step(words, &Playback::wait, seconds);
    if (command == "tap") return step(words, &Playback::tap, point);
    if (command == "down") return step(words, &Playback::down, point, finger);
    if (command == "move") return step(words, &Playback::move, point, finger);
    if (command == "up") return step(words, &Playback::up, finger);
    if (command == "drag") return step(words, &Playback::drag, path);
    if (command == "back") return step(words, &Playback::back);
    if (command == "pause") return step(words, &Playback::pause);
    if (command == "resume") return step(words, &Playback::resume);
    if (command == "monkey") return step(words, &Playback::monkey, seconds, monkeyOptions);
    if (command == "shot") return step(words, &Playback::shot, text);
    if (command == "mark") return step(words, &Playback::mark, text);
    return nullptr;
}

}  // namespace

std::optional<UnreadableLine> playScript(std::istream& script, Playback& game) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        Words words(line);
        // Blank lines and comments are skipped but still counted, so the number matches the file.
        if (words.atEnd()) continue;
        const Step next = readStep(words);
        // isComplete also turns away surplus words, as in "back 3".
        if (!next || !words.isComplete()) return UnreadableLine{number, line};
        next(game);
    }
    // A read error, unlike the end of the script, is reported, with the number of the line that
    // could not be read.
    if (script.bad()) return UnreadableLine{number, ""};
    return std::nullopt;
}

}  // namespace playback
