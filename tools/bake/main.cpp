/*
 * Command line of the baker: `run` picks a command by the number and form of the arguments, and
 * the command's result becomes the exit code. A standard exception thrown on the way is caught in
 * `main` and reported as one error with a failure code.
 */
#include <charconv>
#include <exception>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "tools/bake/Baker.h"
#include "tools/bake/ContactSheet.h"

namespace {

using Arguments = std::span<const std::string_view>;

enum ExitCode { kSuccess = 0, kFailure = 1, kBadUsage = 2 };

constexpr int kDefaultCell = 256;

constexpr std::string_view kUsage = R"(Usage:
  sunquill-bake ASSETS PACK
      Bakes the sources below the folder ASSETS into the flat folder PACK, as far as they
      have changed. Every build does this.
  sunquill-bake --contact OUT.png [--cell PIXELS] SOURCE...
      Draws a labelled contact sheet. A SOURCE is a sheet, a PNG or a folder of either.
      Pictures with a side over PIXELS (256) are shrunk to fit.
)";

ExitCode badUsage() {
    std::cerr << kUsage;
    return kBadUsage;
}

ExitCode bakeCommand(std::string_view assets, std::string_view pack) {
    // On Linux this path is the running program, so a baker with other code gives another version.
    const auto version = bake::Fingerprint().addFile("/proc/self/exe");
    const bake::Report report = bake::bakePack(assets, pack, version);
    for (const std::string& error : report.errors) std::cerr << "error: " << error << '\n';
    // A run that changed nothing prints no summary.
    if (report.written + report.removed > 0) {
        std::cout << "Pack: " << report.written << " written, " << report.removed << " removed, "
                  << report.kept << " up to date\n";
    }
    return report.errors.empty() ? kSuccess : kFailure;
}

ExitCode contactCommand(std::string_view output, Arguments arguments) {
    int cell = kDefaultCell;
    std::vector<std::filesystem::path> sources;
    // `--cell` may stand before, between or after the sources, and the last one wins.
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument != "--cell") {
            sources.emplace_back(*argument);
            continue;
        }
        // Steps on to the value, so that the loop's own increment then passes it.
        if (++argument == arguments.end()) return badUsage();
        const auto parsed = std::from_chars(argument->begin(), argument->end(), cell);
        // A value such as `64px` is refused, as the number must reach the end of the argument.
        if (parsed.ptr != argument->end() || cell < 1) return badUsage();
    }
    bake::makeContactSheet(sources, cell).writePng(output);
    return kSuccess;
}

ExitCode run(Arguments arguments) {
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::cout << kUsage;
        return kSuccess;
    }
    if (arguments.size() > 2 && arguments[0] == "--contact") {
        return contactCommand(arguments[1], arguments.subspan(2));
    }
    // A leading dash is refused so that a mistyped option is not taken for a folder.
    if (arguments.size() == 2 && !arguments[0].starts_with('-')) {
        return bakeCommand(arguments[0], arguments[1]);
    }
    return badUsage();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until `run` returns, so the span over it stays valid.
        return run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return kFailure;
    }
}
