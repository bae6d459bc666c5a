#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/bake/Fingerprint.h"

namespace bake {

// One piece of baking. It runs, on any thread and alongside other jobs, when its inputs have
// changed or one of its outputs is missing.
struct Job {
    std::filesystem::path source;  // the file to blame in messages
    Fingerprint inputs;
    std::vector<std::string> outputs;                            // plain file names in the pack
    std::function<void(const std::filesystem::path& pack)> run;  // throws BakeError
};

}  // namespace bake
