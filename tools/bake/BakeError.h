#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Text.h"

namespace bake {

// A fault in a source or a failed write, told the way a compiler would: the file first.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(engine::printable(file.native() + ": " + problem)) {}
};

inline std::string inQuotes(const std::string& name) { return '"' + name + '"'; }

}  // namespace bake
