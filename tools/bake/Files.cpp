/*
 * Reads and writes whole files, lists folders and checks names for the bake. Failures to open, to
 * write or to find a folder become a BakeError that names the file concerned.
 */
#include "tools/bake/Files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "tools/bake/BakeError.h"

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw BakeError(file, "cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

// Under another name first, so that a game that is running from the pack reads the old file or the
// new one, never a part of either.
void writeFile(const fs::path& file, std::string_view content) {
    fs::path draft = file;
    draft += ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Buffered bytes may reach the disk only now, so a full disk can show up here; the stream is
    // tested after closing for that reason.
    stream.close();
    std::error_code error;
    // With an error code rename() does not throw, which leaves the chance to remove the draft
    // below.
    if (stream) fs::rename(draft, file, error);
    if (stream && !error) return;
    fs::remove(draft, error);
    throw BakeError(file, "cannot be written");
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw BakeError(folder, "is not a folder");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) files.push_back(entry.path());
    }
    // The order in which a folder is walked is unspecified; sorting makes it repeatable.
    std::ranges::sort(files);
    return files;
}

bool isPlainFileName(std::string_view name) {
    // iscntrl() is undefined for negative values, which a plain char may hold for bytes outside
    // ASCII.
    const auto isForbidden = [](unsigned char c) {
        return c == '/' || c == '\\' || std::iscntrl(c) != 0;
    };
    return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, isForbidden);
}

}  // namespace bake
