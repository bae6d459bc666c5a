#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/Job.h"

namespace bake {

// One job for each character of the cast table, making NAME.json, NAME.atlas and its two pages.
// docs/formats.md describes the table. Throws BakeError.
std::vector<Job> castJobs(const std::filesystem::path& table);

}  // namespace bake
