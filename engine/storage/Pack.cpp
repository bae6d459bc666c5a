#include "engine/storage/Pack.h"

#include <system_error>

#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// "its sunquill.pack PROBLEM: rebuild it with ./play"
std::string markProblem(std::string_view problem) {
    return "its " + std::string(kPackMark) + " " + std::string(problem) +
           ": rebuild it with ./play";
}

// Whether the name could be that of a file in the pack's own folder, and of no other.
bool isOwnName(std::string_view name) {
    return name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

// Why the mark does not list the pack's files as `packMark` writes them, as the end of a
// sentence; nothing when it does, and then `names` holds them.
std::optional<std::string> readMark(std::string_view mark, std::vector<std::string>& names) {
    const auto stale = [] {
        return markProblem("does not list its files (one baked by an older Sunquill does not)");
    };
    if (!mark.starts_with(kPackMarkOpening)) return stale();
    mark.remove_prefix(kPackMarkOpening.size());
    const std::string_view digits = mark.substr(0, mark.find(' '));
    const auto count = parseNumber<std::size_t>(digits);
    if (!count) return stale();
    mark.remove_prefix(digits.size());

    if (!mark.starts_with(kPackMarkClosing) || mark.find('\r') != mark.npos) {
        return markProblem("is damaged");
    }
    mark.remove_prefix(kPackMarkClosing.size());
    for (std::size_t end; (end = mark.find('\n')) != std::string_view::npos;) {
        names.emplace_back(mark.substr(0, end));
        mark.remove_prefix(end + 1);
    }
    if (!mark.empty() || names.size() != *count) return markProblem("is damaged");
    if (names.empty()) return markProblem("lists no file");
    for (const std::string& name : names) {
        if (name.empty()) return markProblem("lists an empty name");
        if (!isOwnName(name)) {
            return markProblem("lists " + printable(name) + ", which is no file of its own folder");
        }
    }
    return std::nullopt;
}

// Why the pack is not whole by its mark, as the end of a sentence; nothing when it is.
std::optional<std::string> lack(const fs::path& folder, std::string_view mark) {
    std::vector<std::string> names;
    if (auto problem = readMark(mark, names)) return problem;
    for (const std::string& name : names) {
        std::error_code error;
        const fs::file_type type = status(folder / name, error).type();
        if (type == fs::file_type::not_found) {
            return "it lacks " + printable(name) + ": copy all of it, or rebuild it with ./play";
        }
        if (type != fs::file_type::regular) {
            return "its " + printable(name) + " is " + notARegularFile(type) +
                   ": copy all of it, or rebuild it with ./play";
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
    const FileBytes mark = readFile(folder / kPackMark, kLargestList);
    if (mark.problem == kMissing) {
        return name + " is not a baked Sunquill pack, as it has no " + std::string(kPackMark) +
               ": build it with ./play, or name the right folder";
    }
    if (!mark.bytes) {
        return name + " cannot be played, as its " + std::string(kPackMark) + " is " + mark.problem;
    }
    if (const auto lacking = lack(folder, *mark.bytes)) {
        return name + " is not a whole Sunquill pack, as " + *lacking;
    }
    return std::nullopt;
}

}  // namespace engine
