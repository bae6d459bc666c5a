#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/Fingerprint.h"

namespace bake {

struct Report {
    int written = 0;
    int kept = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

// Brings the flat folder `pack` up to date with the sources below `assets`. If a source cannot be
// read, the pack is left as it was. A new `bakerVersion` bakes everything again.
Report bakePack(const std::filesystem::path& assets, const std::filesystem::path& pack,
                Fingerprint bakerVersion = {});

}  // namespace bake
