#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/Pack.h"

namespace sunquill {

// Fills the folder as a copy of the built pack that stopped early would: its mark and the first
// file that the mark names. Gives the second, the first that the copy lacks.
inline std::string copyHalfPack(const std::filesystem::path& folder) {
    const std::filesystem::path pack = SUNQUILL_PACK_DIR;
    std::ifstream mark(pack / engine::kPackMark);
    std::string heading, first, second;
    std::getline(std::getline(std::getline(mark, heading), first), second);
    std::filesystem::copy_file(pack / engine::kPackMark, folder / engine::kPackMark);
    std::filesystem::copy_file(pack / first, folder / first);
    return second;
}

}  // namespace sunquill
