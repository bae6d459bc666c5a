#include "desktop/User.h"

#include <glib.h>

namespace desktop {

User User::current() {
    using std::filesystem::path;
    const std::string locale = g_get_language_names()[0];  // such as "de_AT.UTF-8"
    const char* const pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return {
        .language = locale.substr(0, locale.find_first_of("_.@")),
        .dataFolder = path(g_get_user_data_dir()) / "sunquill",
        .picturesFolder = pictures ? pictures : path(g_get_home_dir()) / "Pictures",
    };
}

}  // namespace desktop
