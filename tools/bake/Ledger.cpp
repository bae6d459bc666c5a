/*
 * Stores the ledger as text, one line for each file: the fingerprint in decimal, one space, then
 * the name.
 */
#include "tools/bake/Ledger.h"

#include <fstream>

#include "tools/bake/Files.h"

namespace bake {
namespace {

std::filesystem::path ledgerFile(const std::filesystem::path& pack) {
    // `canonical` drops a trailing slash, so that `pack/` too gives `pack.ledger`.
    return std::filesystem::canonical(pack) += ".ledger";
}

}  // namespace

Ledger readLedger(const std::filesystem::path& pack) {
    Ledger ledger;
    std::ifstream stream(ledgerFile(pack));
    std::uint64_t fingerprint = 0;
    // A bad number ends the loop and keeps the lines before it.
    for (std::string name; stream >> fingerprint && std::getline(stream.ignore(), name);) {
        if (isPlainFileName(name)) ledger[name] = fingerprint;
    }
    return ledger;
}

void writeLedger(const std::filesystem::path& pack, const Ledger& ledger) {
    std::string text;
    for (const auto& [name, fingerprint] : ledger) {
        text += std::to_string(fingerprint) + ' ' + name + '\n';
    }
    writeFile(ledgerFile(pack), text);
}

}  // namespace bake
