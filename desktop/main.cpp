/*
 * Starts the game from the command line. The options are read first, then `play` checks the
 * assets, opens the window and hands both to the player. Each failure is printed as one line and
 * becomes the exit status: 2 for bad usage, the ordinary failure status for the rest.
 */
#include <getopt.h>

#include <array>
#include <cstdlib>
#include <iostream>

#include "desktop/Player.h"
#include "desktop/Usage.h"
#include "engine/core/Text.h"
#include "engine/storage/Pack.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBadUsage = 2;

int fail(const std::string& reason, int status = EXIT_FAILURE) {
    std::cerr << "sunquill: " << reason << '\n';
    return status;
}

fs::path packBesideProgram() {
    std::error_code error;
    // If the link cannot be read the path is empty, and the result is the relative folder
    // "assets".
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

// As plain text, and named as such when it is empty.
std::string argumentName(std::string_view argument) {
    return argument.empty() ? "empty argument" : engine::printable(argument);
}

int play(const fs::path& assetFolder, bool fullscreen) {
    if (const auto problem = engine::packProblem(assetFolder)) return fail(*problem);
    // The player keeps a reference to the window, so the window is declared first and destroyed
    // last.
    desktop::Window window(fullscreen);
    if (!window.failure().empty()) return fail(window.failure());
    desktop::Player player(window, assetFolder, desktop::User::current());
    return player.run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int count, char** arguments) {
    // Three options are listed for four places; the last stays all zero, which is how getopt_long
    // finds the end.
    constexpr std::array<option, 4> kOptions{{
        {"fullscreen", no_argument, nullptr, 'f'},
        {"assets", required_argument, nullptr, 'a'},
        {"help", no_argument, nullptr, 'h'},
    }};

    // getopt's own complaints then name the program, not the path by which it was started.
    std::string name = "sunquill";
    arguments[0] = name.data();

    bool fullscreen = false;
    fs::path assetFolder = packBesideProgram();
    for (int key; (key = getopt_long(count, arguments, "h", kOptions.data(), nullptr)) != -1;) {
        switch (key) {
            case 'f': fullscreen = true; break;
            case 'a': assetFolder = optarg; break;
            case 'h': std::cout << desktop::kUsage; return EXIT_SUCCESS;
            default: return fail("try --help", kBadUsage);
        }
    }
    // getopt_long moves arguments that are not options to the end, so whatever remains from
    // `optind` on was not asked for.
    if (optind < count) return fail("unexpected " + argumentName(arguments[optind]), kBadUsage);
    return play(assetFolder, fullscreen);
}
