#pragma once

#include <filesystem>
#include <string>

namespace desktop {

// What the desktop knows of whoever plays.
struct User {
    std::string language;  // such as "de"
    std::filesystem::path dataFolder;
    std::filesystem::path picturesFolder;

    static User current();
};

}  // namespace desktop
