#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace bake {

// The baker's memory: each file that it put in a pack, and the fingerprint of what it came from.
using Ledger = std::map<std::string, std::uint64_t>;

// The ledger lies beside its pack, so that the pack holds nothing but assets. One that is missing
// or damaged only costs a bake.
Ledger readLedger(const std::filesystem::path& pack);
void writeLedger(const std::filesystem::path& pack, const Ledger& ledger);

}  // namespace bake
