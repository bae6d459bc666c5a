#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace desktop {

// What the desktop knows of whoever plays.
struct User {
    std::string language;                  // such as "de"
    std::filesystem::path dataFolder;      // empty when there is none, and then nothing is kept
    std::filesystem::path picturesFolder;  // empty when there is none

    static User current();

    // What `current` makes of the locale (such as "de_AT.UTF-8"), XDG_DATA_HOME, the home folder
    // and the pictures folder that the desktop names, any of which may be null. As the XDG base
    // directory rules say, a folder that is not absolute is ignored.
    static User of(std::string_view locale, const char* dataHome, const char* home,
                   const char* pictures);
};

}  // namespace desktop
