#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/Image.h"

namespace bake {

// Lays pictures out in rows for review, each above its name and size. A source is a PNG, a sheet
// or a folder of either. A picture with a side over `cell` is shrunk to fit.
Image makeContactSheet(const std::vector<std::filesystem::path>& sources, int cell);

}  // namespace bake
