#include "engine/storage/Pack.h"

#include <system_error>

#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The names that the mark lists, or nothing when it is not whole as `packMark` writes it.
std::optional<std::vector<std::string>> namesInMark(std::string_view mark) {
    if (!mark.starts_with(kPackMarkOpening)) return std::nullopt;
    mark.remove_prefix(kPackMarkOpening.size());
    const std::string_view digits = mark.substr(0, mark.find(' '));
    const auto count = parseNumber<std::size_t>(digits);
    mark.remove_prefix(digits.size());
    if (!count || !mark.starts_with(kPackMarkClosing)) return std::nullopt;
    mark.remove_prefix(kPackMarkClosing.size());

    std::vector<std::string> names;
    for (std::size_t end; (end = mark.find('\n')) != std::string_view::npos;) {
        names.emplace_back(mark.substr(0, end));
        mark.remove_prefix(end + 1);
    }
    if (!mark.empty() || names.size() != *count) return std::nullopt;
    return names;
}

// Why the pack is not whole by its mark, as the end of a sentence; nothing when it is.
std::optional<std::string> lack(const fs::path& folder) {
    const auto mark = readFile(folder / kPackMark);
    const auto names = mark ? namesInMark(*mark) : std::nullopt;
    if (!names) {
        return "its " + std::string(kPackMark) +
               " does not list its files (one baked by an older Sunquill does not): rebuild it "
               "with ./play";
    }
    std::error_code error;
    for (const std::string& file : *names) {
        if (!exists(folder / file, error)) {
            return "it lacks " + printable(file) + ": copy all of it, or rebuild it with ./play";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> packProblem(const fs::path& folder) {
    if (folder.empty()) return "an empty folder name holds no pack: name the folder of a baked one";
    const std::string name = printable(folder.native());
    std::error_code error;
    if (!is_directory(folder, error)) return "there is no folder at " + name;
    if (!is_regular_file(folder / kPackMark, error)) {
        return name + " is not a baked Sunquill pack, as it has no " + std::string(kPackMark) +
               ": build it with ./play, or name the right folder";
    }
    if (const auto lacking = lack(folder)) {
        return name + " is not a whole Sunquill pack, as " + *lacking;
    }
    return std::nullopt;
}

}  // namespace engine
