#include <getopt.h>

#include <array>
#include <cstdlib>
#include <iostream>

#include "desktop/Player.h"
#include "engine/storage/Pack.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBadUsage = 2;
constexpr std::string_view kUsage = R"(Usage: sunquill [--fullscreen] [--assets DIR]
Eight chores at a seaside hotel, for children of three to seven.

  --fullscreen   fill the screen
  --assets DIR   the baked pack (default: the folder "assets" beside this program)
  --help         print this text

Play with the mouse or a touch screen. Escape goes back, and quits from the main screen.
Snapshots are kept in your pictures folder.
)";

int fail(const std::string& reason, int status = EXIT_FAILURE) {
    std::cerr << "sunquill: " << reason << '\n';
    return status;
}

fs::path packBesideProgram() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

int play(const fs::path& assetFolder, bool fullscreen) {
    if (const auto problem = engine::packProblem(assetFolder)) return fail(*problem);
    desktop::Window window(fullscreen);
    if (!window.failure().empty()) return fail(window.failure());
    desktop::Player player(window, assetFolder, desktop::User::current());
    return player.run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int count, char** arguments) {
    constexpr std::array<option, 4> kOptions{{
        {"fullscreen", no_argument, nullptr, 'f'},
        {"assets", required_argument, nullptr, 'a'},
        {"help", no_argument, nullptr, 'h'},
    }};

    bool fullscreen = false;
    fs::path assetFolder = packBesideProgram();
    for (int key; (key = getopt_long(count, arguments, "", kOptions.data(), nullptr)) != -1;) {
        switch (key) {
            case 'f': fullscreen = true; break;
            case 'a': assetFolder = optarg; break;
            case 'h': std::cout << kUsage; return EXIT_SUCCESS;
            default: return kBadUsage;
        }
    }
    if (optind < count) return fail(std::string("unexpected ") + arguments[optind], kBadUsage);
    return play(assetFolder, fullscreen);
}
