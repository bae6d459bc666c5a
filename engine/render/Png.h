#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

// Why a picture of the pack is reported as bad.
inline constexpr std::string_view kUnreadablePng = "not a readable PNG picture";

// The extent of the picture, without decoding it. Nothing for a file that is cut short, fails a
// checksum or is larger than an `Image` may be.
std::optional<PixelBox> measurePng(std::string_view bytes);

// How many of the picture's pixels go to a design pixel, each way: 2 to 4 if its text chunk
// "Density" says so, and otherwise 1.
int densityOfPng(std::string_view bytes);

// Nothing for a damaged file. Any thread may call these.
std::optional<Image> decodePng(std::string_view bytes);
std::optional<std::string> encodePng(const Image& image);

std::optional<Image> loadPng(const std::filesystem::path& path);
// Writes the file whole or not at all. A failure is logged.
[[nodiscard]] bool savePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
