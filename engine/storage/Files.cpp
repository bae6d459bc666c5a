#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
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

std::error_code lastError() { return {errno, std::generic_category()}; }

// What is in the file's place that is not ours to replace, as `notARegularFile` says it: anything
// but a regular file or a link, the link itself and never its target.
std::optional<std::string> occupantOf(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return std::nullopt;
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return std::nullopt;
    return notARegularFile(typeOf(status.st_mode));
}

// Opens a new file of its own beside the target, created exclusively, so never through a link nor
// into another's draft, with the permissions that a new file would have been given.
int openDraft(const fs::path& target, fs::path& draft) {
    constexpr int kAttempts = 100;
    std::random_device random;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        draft = target;
        draft += format(".%08x.part", random());
        const int file =
            open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

std::error_code writeWhole(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return fsync(file) == 0 ? std::error_code() : lastError();
}

// Writes a draft whole and renames it over the target; a draft that fails is removed.
std::error_code draftAndRename(const fs::path& target, std::string_view bytes) {
    fs::path draft;
    const int file = openDraft(target, draft);
    if (file < 0) return lastError();
    std::error_code error = writeWhole(file, bytes);
    if (close(file) != 0 && !error) error = lastError();
    if (!error && rename(draft.c_str(), target.c_str()) != 0) error = lastError();
    if (error) unlink(draft.c_str());
    return error;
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

bool writeFile(const fs::path& path, std::string_view bytes) {
    const auto occupant = occupantOf(path);
    const std::error_code error = occupant ? std::error_code() : draftAndRename(path, bytes);
    if (!occupant && !error) return true;

    const std::string reason = occupant ? *occupant + ", so it is left as it is" : error.message();
    logError("cannot write " + printable(path.native()) + ": " + reason);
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
