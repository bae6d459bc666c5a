#pragma once

#include <filesystem>
#include <ostream>

namespace bench {

// Runs every probe, each in a new process of `program`, and writes the figures as Markdown.
// Throws if one of them fails.
void report(const std::filesystem::path& program, std::ostream& page);

}  // namespace bench
