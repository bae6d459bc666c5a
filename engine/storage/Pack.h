#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file that every bake writes into the pack, and by which a pack is known.
inline constexpr std::string_view kPackMark = "sunquill.pack";

// Why the game cannot be played from this folder, in one line; nothing when it is a baked pack.
std::optional<std::string> packProblem(const std::filesystem::path& folder);

}  // namespace engine
