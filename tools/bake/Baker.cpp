#include "tools/bake/Baker.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/storage/Pack.h"
#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/Ledger.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Sources.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// In the ledger: the file is ours, but what it holds is not to be trusted.
constexpr std::uint64_t kUnfinished = 0;

void checkOutputNames(Plan& plan) {
    std::map<std::string, fs::path> sources;
    for (const Job& job : plan.jobs) {
        for (const std::string& name : job.outputs) {
            const auto complain = [&](const std::string& problem) {
                plan.errors.emplace_back(BakeError(job.source, inQuotes(name) + problem).what());
            };
            if (!isPlainFileName(name)) complain(" is not a plain file name");
            const auto [first, isNew] = sources.emplace(name, job.source);
            if (!isNew) complain(" is already made by " + first->second.string());
        }
    }
}

bool isUpToDate(const Job& job, const Ledger& ledger, const fs::path& pack) {
    return std::ranges::all_of(job.outputs, [&](const std::string& name) {
        const auto entry = ledger.find(name);
        return entry != ledger.end() && entry->second == job.inputs.value() &&
               fs::exists(pack / name);
    });
}

// Returns the number of files noted.
int note(Ledger& ledger, const Job& job, std::uint64_t fingerprint) {
    for (const std::string& name : job.outputs) ledger[name] = fingerprint;
    return static_cast<int>(job.outputs.size());
}

// Only what the ledger lists is ever removed, whatever else the folder holds: its files that are
// gone from the assets, and the drafts of its files that an interrupted bake left behind.
int removeOrphans(const Ledger& before, const Ledger& now, const fs::path& pack) {
    int removed = 0;
    std::error_code error;
    for (const auto* const ledger : {&before, &now}) {
        for (const auto& [name, fingerprint] : *ledger) fs::remove(pack / (name + ".part"), error);
    }
    for (const auto& [name, fingerprint] : before) {
        if (!now.contains(name) && fs::remove(pack / name)) ++removed;
    }
    return removed;
}

// What the pack holds whole: all but the files of a job that failed.
std::vector<std::string> finishedFiles(const Ledger& ledger) {
    std::vector<std::string> names;
    for (const auto& [name, fingerprint] : ledger) {
        if (fingerprint != kUnfinished) names.push_back(name);
    }
    return names;
}

Report runJobs(const std::vector<Job>& jobs, const fs::path& pack) {
    fs::create_directories(pack);
    const Ledger before = readLedger(pack);
    Ledger ledger;
    Report report;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (isUpToDate(job, before, pack)) {
            report.kept += note(ledger, job, job.inputs.value());
        } else {
            note(ledger, job, kUnfinished);
            due.push_back(&job);
        }
    }
    // Until it is written again, a pack that is changing does not claim to be whole: neither while
    // files are baked nor while its orphans are removed.
    const bool losesFiles = std::ranges::any_of(
        before, [&](const auto& entry) { return !ledger.contains(entry.first); });
    if (!due.empty() || losesFiles) fs::remove(pack / engine::kPackMark);
    report.removed = removeOrphans(before, ledger, pack);
    writeLedger(pack, ledger);  // in case the bake is interrupted

    std::mutex noting;
    report.errors = inParallel(due.size(), [&](std::size_t index) {
        const Job& job = *due[index];
        job.run(pack);
        const std::scoped_lock lock(noting);
        report.written += note(ledger, job, job.inputs.value());
    });
    writeLedger(pack, ledger);
    writeFile(pack / engine::kPackMark, engine::packMark(finishedFiles(ledger)));
    return report;
}

}  // namespace

Report bakePack(const fs::path& assets, const fs::path& pack, Fingerprint bakerVersion) {
    Plan plan = planJobs(assets);
    checkOutputNames(plan);
    if (!plan.errors.empty()) return {.errors = std::move(plan.errors)};
    for (Job& job : plan.jobs) job.inputs.add(std::to_string(bakerVersion.value()));
    return runJobs(plan.jobs, pack);
}

}  // namespace bake
