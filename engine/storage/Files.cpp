#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Closes the file that it holds.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    int number() const { return number_; }

private:
    int number_;
};

fs::file_type typeOf(mode_t mode) {
    if (S_ISREG(mode)) return fs::file_type::regular;
    if (S_ISDIR(mode)) return fs::file_type::directory;
    if (S_ISFIFO(mode)) return fs::file_type::fifo;
    if (S_ISCHR(mode)) return fs::file_type::character;
    if (S_ISBLK(mode)) return fs::file_type::block;
    if (S_ISSOCK(mode)) return fs::file_type::socket;
    if (S_ISLNK(mode)) return fs::file_type::symlink;
    return fs::file_type::unknown;
}

FileBytes failure(std::string problem) { return {std::nullopt, std::move(problem)}; }

FileBytes systemFailure(int number) {
    if (number == ENOENT) return failure(std::string(kMissing));
    return failure("unreadable (" + std::generic_category().message(number) + ")");
}

// Why a file that has this status is not read, if it is not.
std::optional<FileBytes> refusal(const struct stat& status, std::size_t limit) {
    if (!S_ISREG(status.st_mode)) return failure(notARegularFile(typeOf(status.st_mode)));
    if (std::cmp_greater(status.st_size, limit)) {
        return failure("too large (" + std::to_string(status.st_size) + " bytes)");
    }
    return std::nullopt;
}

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

std::string notARegularFile(fs::file_type type) {
    std::string_view kind = "of an unknown kind";
    switch (type) {
        case fs::file_type::directory: kind = "a folder"; break;
        case fs::file_type::fifo: kind = "a FIFO"; break;
        case fs::file_type::character:
        case fs::file_type::block: kind = "a device"; break;
        case fs::file_type::socket: kind = "a socket"; break;
        case fs::file_type::symlink: kind = "a link"; break;
        default: break;
    }
    return "not a regular file (" + std::string(kind) + ")";
}

FileBytes readFile(const fs::path& path, std::size_t limit) {
    // Its kind and size are known before it is opened, so that a FIFO or a device is not.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return systemFailure(errno);
    if (auto refused = refusal(status, limit)) return std::move(*refused);

    // It may have been replaced since, and then a FIFO does not block the opening.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.number() < 0 || fstat(file.number(), &status) != 0) return systemFailure(errno);
    if (auto refused = refusal(status, limit)) return std::move(*refused);

    // One byte more than it holds shows that it has grown since, and how far it may is bounded.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        if (length == bytes.size()) {
            if (length > limit) {
                return failure("too large (more than " + std::to_string(limit) + " bytes)");
            }
            bytes.resize(std::min(2 * length, limit + 1));
        }
        const ssize_t got = read(file.number(), &bytes[length], bytes.size() - length);
        if (got == 0) break;
        if (got > 0) {
            length += static_cast<std::size_t>(got);
        } else if (errno != EINTR) {
            return systemFailure(errno);
        }
    }
    bytes.resize(length);
    return {std::move(bytes), ""};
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
    FileBytes read = readFile(assetPath(name), kLargestAsset);
    if (!read.bytes) reportBadAsset(name, read.problem);
    return std::move(read.bytes);
}

}  // namespace engine
