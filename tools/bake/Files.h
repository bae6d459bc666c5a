#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Both throw BakeError. A file is written whole, in the place of the old one, or not at all.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view content);

// Every file below `folder` that is not hidden, sorted.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

// Whether `name` can only mean a visible file directly inside a folder.
bool isPlainFileName(std::string_view name);

}  // namespace bake
