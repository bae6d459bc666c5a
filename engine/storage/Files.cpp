#include "engine/storage/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::error_code writeToDisk(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written =
        file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path draft = path;
    draft += ".part";

    std::error_code error = writeToDisk(draft, bytes);
    if (!error) std::filesystem::rename(draft, path, error);
    if (!error) return true;

    logError("cannot write " + printable(path.native()) + ": " + error.message());
    std::filesystem::remove(draft, error);
    return false;
}

bool makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error) || !error) return true;
    logError("cannot make " + printable(folder.native()) + ": " + error.message());
    return false;
}

void reportBadAsset(std::string_view name, std::string_view reason) {
    logErrorOnce(printable(name) + ": " + printable(reason));
}

std::optional<std::string> Files::readAsset(std::string_view name) const {
    auto bytes = readFile(assetPath(name));
    if (!bytes) reportBadAsset(name, "missing");
    return bytes;
}

}  // namespace engine
