#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The file that every bake writes into the pack, last, and by which a whole pack is known.
inline constexpr std::string_view kPackMark = "sunquill.pack";

// The mark's first line, around the number of the pack's files.
inline constexpr std::string_view kPackMarkOpening =
    "Sunquill's pictures, sounds, skeletons and texts, baked: ";
inline constexpr std::string_view kPackMarkClosing = " files, each named below.\n";

// What the mark holds: the first line, then the names of the pack's files, one a line.
inline std::string packMark(const std::vector<std::string>& names) {
    std::string mark = std::string(kPackMarkOpening) + std::to_string(names.size()) +
                       std::string(kPackMarkClosing);
    for (const std::string& name : names) mark += name + '\n';
    return mark;
}

// Why the game cannot be played from this folder, in one line; nothing when it is a whole pack.
std::optional<std::string> packProblem(const std::filesystem::path& folder);

}  // namespace engine
