/*
 * Serves as both the parent and the child of a measurement. Without arguments it writes the
 * report, which starts this same program again with the name of a probe. With a name it measures
 * in its own process and prints the raw figures for the parent to parse. The exit status matters
 * to the parent, which rejects the figures of a child that failed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tools/bench/Probes.h"
#include "tools/bench/Report.h"

namespace {

using namespace bench;

constexpr int kBadUsage = 2;
constexpr std::string_view kUsage = R"(Usage: sunquill-bench [PROBE [SCENE]]
Measures the game's speed and memory, with no window, and prints Markdown. It takes some minutes.
With a probe it prints only that one's raw figures, which suits a profiler:

  frames SCENE, building SCENE      a scene is named as in the table
  start-up, sounds, all-levels, patients, vacuum, canvas, snapshot
)";

// Probes without a scene are looked up first and ignore the second argument. Nothing is returned
// for an unknown probe, or for an unknown scene.
std::optional<Figures> probe(std::string_view name, std::string_view scene) {
    const std::map<std::string_view, Figures (*)()> plain{
        {"start-up", probeStartUp},  {"sounds", probeSounds}, {"all-levels", probeAllLevels},
        {"patients", probePatients}, {"vacuum", probeVacuum}, {"canvas", probeCanvas},
        {"snapshot", probeSnapshot}};
    if (plain.contains(name)) return plain.at(name)();

    const auto subject = std::ranges::find(subjects(), scene, &Subject::name);
    if (subject == subjects().end()) return std::nullopt;
    if (name == "frames") return probeFrames(*subject);
    if (name == "building") return probeBuilding(*subject);
    return std::nullopt;
}

}  // namespace

int main(int count, char** arguments) try {
    // Set before anything opens a window or a sound device, and inherited by the children.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/true);
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/true);
    if (count == 1) {
        // The link has to be resolved here: in the child's shell the same path would name the
        // shell.
        report(std::filesystem::read_symlink("/proc/self/exe"), std::cout);
        return EXIT_SUCCESS;
    }
    const auto figures = probe(arguments[1], count > 2 ? arguments[2] : "");
    if (!figures) {
        std::cerr << kUsage;
        return kBadUsage;
    }
    print(*figures);
    // The figures of a game that logged errors, or whose player got stuck, mean nothing.
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "sunquill-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
