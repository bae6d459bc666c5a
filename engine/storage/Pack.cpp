#include "engine/storage/Pack.h"

#include <system_error>

namespace engine {

std::optional<std::string> packProblem(const std::filesystem::path& folder) {
    std::error_code error;
    if (!is_directory(folder, error)) return "there is no folder at " + folder.string();
    if (is_regular_file(folder / kPackMark, error)) return std::nullopt;
    return folder.string() + " is not a baked Sunquill pack, as it has no " +
           std::string(kPackMark) + ": build it with ./play, or name the right folder";
}

}  // namespace engine
