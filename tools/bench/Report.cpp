/*
 * Runs the probes in child processes, reads back the pairs of name and value that they print, and
 * writes them as Markdown tables. The description of the machine comes first, so that its load is
 * read before the probes add their own. Then each scene gets a row, and the single tasks follow in
 * a second table. A child that ends with a status other than 0 stops the report with an exception.
 */
#include "tools/bench/Report.h"

#include <GLES2/gl2.h>
#include <sched.h>

#include <iomanip>
#include <sstream>

#include "engine/core/Text.h"
#include "tests/support/Shell.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Scenes.h"

namespace bench {
namespace {

using engine::format;
using std::filesystem::path;

constexpr double kOwnWorkLimit = 1;
constexpr double kPicturesLimit = 5;
constexpr double kFrameLimit = 16.7;
constexpr double kBuildingLimit = 100;
constexpr int kRepeats = 7;  // of what happens only once in a process

// The path is streamed with quotes round it, so a folder with a space in its name works, while the
// arguments are left for the shell to split. With exec the program takes the shell's place, so the
// status is its own.
Figures run(const path& program, const std::string& arguments) {
    std::ostringstream command;
    command << "exec " << program << ' ' << arguments;
    const double start = nowMs();
    const auto [status, output] = sunquill::runInShell(command.str());
    if (status != 0) throw std::runtime_error(command.str() + " failed:\n" + output);

    Figures figures;
    std::istringstream lines(output);
    for (std::string name; lines >> name;) lines >> figures[name];
    // This figure is a reading of the shared clock, not a duration. With a start of 5000 and a
    // reading of 5420, the launch took 420 ms, the shell's own start included.
    if (figures.contains("up")) figures["up"] -= start;
    return figures;
}

// Starts seven processes for one figure, so asking for two figures of the same probe costs
// fourteen. The median is the fourth of the sorted values: (7 * 50 + 99) / 100 - 1 is index 3.
double medianOfRuns(const path& program, const std::string& arguments, const std::string& figure) {
    Samples samples;
    while (samples.count() < kRepeats) samples.add(run(program, arguments).at(figure));
    return samples.median();
}

std::string judged(double value, double limit, const char* pattern) {
    return format(pattern, value) + (value < limit ? " ✓" : " **missed**");
}

void writeMachine(std::ostream& page) {
    cpu_set_t cores;
    // Counts the cores that this process may run on, which can be fewer than the machine has.
    sched_getaffinity(0, sizeof cores, &cores);
    double load = 0;
    getloadavg(&load, 1);
    const std::string processor = lineAfter("model name\t: ", "/proc/cpuinfo");
    playback::OffscreenContext context;
    if (!context.makeCurrent()) throw std::runtime_error("there is no GL to measure");
    page << format(
        "%d cores of an %s, with a load of %.1f at the start. %s, %s, at 1024 x 768.\n\n",
        CPU_COUNT(&cores), processor.c_str(), load,
        reinterpret_cast<const char*>(glGetString(GL_VERSION)),
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

void writeRow(std::ostream& page, const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) page << "| " << cell << ' ';
    page << "|\n" << std::flush;
}

void writeHead(std::ostream& page, const std::vector<std::string>& cells) {
    writeRow(page, cells);
    writeRow(page, std::vector<std::string>(cells.size(), "---"));
}

void writeScenes(const path& program, std::ostream& page) {
    writeHead(page,
              {"scene", "frames", "own work, 99% (< 1 ms)", "frame, mean (ms)", "picture (ms)",
               "frame / picture (< 5)", "frame, 99% (< 16.7 ms)", "dropped", "built (< 100 ms)"});
    for (const Subject& subject : subjects()) {
        const std::string name(subject.name);
        const Figures frames = run(program, "frames " + name);
        const double built = medianOfRuns(program, "building " + name, "built");
        writeRow(page,
                 {name, format("%.0f", frames.at("frames")),
                  judged(frames.at("own99"), kOwnWorkLimit, "%.2f"),
                  format("%.2f", frames.at("mean")), format("%.2f", frames.at("picture")),
                  judged(frames.at("mean") / frames.at("picture"), kPicturesLimit, "%.1f"),
                  judged(frames.at("whole99"), kFrameLimit, "%.1f"),
                  format("%.0f", frames.at("dropped")), judged(built, kBuildingLimit, "%.0f")});
    }
}

void writeTheRest(const path& program, std::ostream& page) {
    // The pattern formats the aim as well as the value, so both show the same unit and decimals: a
    // limit of 8 becomes "< 8.00 ms".
    const auto row = [&](const char* what, double value, double limit, const char* pattern,
                         const std::string& note = {}) {
        writeRow(page, {what, "< " + format(pattern, limit), judged(value, limit, pattern), note});
    };
    writeHead(page, {"figure", "aim", "measured", "note"});

    const path bareWindow = program.parent_path() / "sunquill-bare-window";
    const double bareStart = medianOfRuns(bareWindow, "", "up");
    row("launch to the main screen", medianOfRuns(program, "start-up", "up"), 2 * bareStart,
        "%.0f ms", format("a bare GL window takes %.0f ms", bareStart));

    row("starting any sound for the first time", medianOfRuns(program, "sounds", "asking"),
        kOwnWorkLimit, "%.2f ms",
        format("another thread decodes it, in at most %.0f ms",
               medianOfRuns(program, "sounds", "decoding")));

    row("peak memory over the menus and all levels", run(program, "all-levels").at("peak"), 175,
        "%.0f MiB", format("a bare GL window takes %.0f MiB", run(bareWindow, "").at("peak")));

    const Figures patients = run(program, "patients");
    // The middles of the two spans of 40 patients lie 20 + 160 + 20 = 200 patients apart.
    row("growth over 200 patients", patients.at("after") - patients.at("before"), 1, "%.1f MiB",
        format("from %.1f MiB; each a mean over 40", patients.at("before")));

    // Two timings of the same work differ a little, so 0.400 ms before allows anything under 0.500
    // ms after.
    constexpr double kNoise = 1.25;
    const Figures vacuum = run(program, "vacuum");
    row("own work after 2,000 moves of the vacuum", vacuum.at("after"),
        kNoise * vacuum.at("before"), "%.3f ms", format("%.3f ms before", vacuum.at("before")));
    row("own work during those moves, 99%", vacuum.at("moving99"), kOwnWorkLimit, "%.2f ms");

    const Figures canvas = run(program, "canvas");
    row("filling the whole canvas, 99%", canvas.at("fill99"), 8, "%.2f ms");
    row("a move of the brush, 99%", canvas.at("brush99"), 2, "%.2f ms", "the big one, by 100 px");

    writeRow(page, {"the frame that takes a snapshot", "none",
                    format("%.0f ms", run(program, "snapshot").at("worst")),
                    "the file is whole before the host hears of it"});
}

}  // namespace

void report(const path& program, std::ostream& page) {
    writeMachine(page);
    writeScenes(program, page);
    page << '\n';
    writeTheRest(program, page);
}

}  // namespace bench
