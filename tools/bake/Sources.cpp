/*
 * Turns source files into the jobs that bake them. `planJobs` lists the files, lets `jobsFor` pick
 * the kind of job for each on several threads, and joins the results; the sheet and copy jobs made
 * here write nothing until their `run` is called.
 */
#include "tools/bake/Sources.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "tools/bake/BakeError.h"
#include "tools/bake/Cast.h"
#include "tools/bake/Files.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Sheet.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCastTable = "cast.json";
// What is not a sheet in these goes into the pack as it is.
constexpr std::array<std::string_view, 3> kCopiedFolders{"particles", "sounds", "texts"};

std::vector<Job> sheetJobs(const fs::path& file) {
    std::vector<Job> jobs;
    for (Picture& picture : Sheet(file).pictures()) {
        if (!picture.name.ends_with(".png")) {
            throw BakeError(file, inQuotes(picture.name) + " does not end in .png");
        }
        Job job{file, picture.fingerprint(), {picture.name}};
        // The picture moves into the job, which may run long after the sheet is gone; its
        // fingerprint and name were taken above, before the move.
        job.run = [picture = std::move(picture)](const fs::path& pack) {
            picture.render().writePng(pack / picture.name, picture.density);
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

Job copyJob(const fs::path& file) {
    return {file,
            Fingerprint().addFile(file),
            {file.filename().string()},
            [file](const fs::path& pack) { writeFile(pack / file.filename(), readFile(file)); }};
}

// `folder` is the one directly below assets/ that holds the file.
std::vector<Job> jobsFor(const fs::path& file, std::string_view folder) {
    // The order counts: an SVG is baked as a sheet even in a copied folder, and a PNG is copied
    // from any.
    if (file.filename() == kCastTable) return castJobs(file);
    if (file.extension() == ".svg") return sheetJobs(file);
    if (file.extension() == ".png" || std::ranges::count(kCopiedFolders, folder) != 0) {
        return {copyJob(file)};
    }
    return {};
}

}  // namespace

Plan planJobs(const fs::path& assets) {
    const std::vector<fs::path> files = filesBelow(assets);
    // One slot per file needs no lock, keeps the jobs in the files' order and stays empty if the
    // file fails.
    std::vector<std::vector<Job>> jobsByFile(files.size());
    Plan plan;
    plan.errors = inParallel(files.size(), [&](std::size_t index) {
        const fs::path relative = files[index].lexically_relative(assets);
        // For assets/sounds/birds/owl.ogg this is `sounds`; a file directly in assets gives its
        // own name.
        jobsByFile[index] = jobsFor(files[index], relative.begin()->string());
    });
    for (std::vector<Job>& jobs : jobsByFile) {
        std::ranges::move(jobs, std::back_inserter(plan.jobs));
    }
    return plan;
}

}  // namespace bake
