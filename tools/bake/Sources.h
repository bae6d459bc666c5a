#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/Job.h"

namespace bake {

struct Plan {
    std::vector<Job> jobs;
    std::vector<std::string> errors;  // of the sources that could not be read
};

// Reads every source below `assets` and says what it would take to bake them all.
Plan planJobs(const std::filesystem::path& assets);

}  // namespace bake
