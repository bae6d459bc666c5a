/*
 * Finds the player's language and folders: `current` gathers the raw values from GLib and the
 * environment, and `of` turns them into a `User`.
 */
#include "desktop/User.h"

#include <glib.h>

#include <cstdlib>

namespace desktop {

using std::filesystem::path;

User User::current() {
    return of(g_get_language_names()[0], std::getenv("XDG_DATA_HOME"), g_get_home_dir(),
              g_get_user_special_dir(G_USER_DIRECTORY_PICTURES));
}

User User::of(std::string_view locale, const char* dataHome, const char* home,
              const char* pictures) {
    const auto absolute = [](const char* folder) {
        return folder && path(folder).is_absolute() ? path(folder) : path();
    };
    const path homeFolder = absolute(home);
    path data = absolute(dataHome);
    if (data.empty() && !homeFolder.empty()) data = homeFolder / ".local" / "share";
    path picturesFolder = absolute(pictures);
    if (picturesFolder.empty() && !homeFolder.empty()) picturesFolder = homeFolder / "Pictures";
    // "de_AT.UTF-8" is cut at the underscore to "de", while "C" has no separator and stays whole.
    // Without a data folder the path stays empty, as appending to it would give a relative one.
    return {
        .language = std::string(locale.substr(0, locale.find_first_of("_.@"))),
        .dataFolder = data.empty() ? path() : data / "sunquill",
        .picturesFolder = picturesFolder,
    };
}

}  // namespace desktop
