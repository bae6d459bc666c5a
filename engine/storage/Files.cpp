#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// What a draft adds to the name of the file that it is for: eight hex digits of its own.
constexpr const char* kDraftSuffix = ".%08x.part";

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

// What stands in the place of a file that is to be replaced.
struct Occupant {
    // Anything but a regular file or a link (the link itself, never its target) is not ours to
    // replace, as `notARegularFile` says it.
    std::optional<std::string> refusal;
    std::optional<mode_t> permissions;  // of a regular file, which its successor keeps
};

Occupant occupantOf(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || S_ISLNK(status.st_mode)) return {};
    if (!S_ISREG(status.st_mode)) return {.refusal = notARegularFile(typeOf(status.st_mode))};
    return {.permissions = status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)};
}

// Opens a new file of its own beside the target, created exclusively, so never through a link nor
// into another's draft.
int openDraft(const fs::path& target, fs::path& draft, mode_t permissions) {
    constexpr int kAttempts = 100;
    std::random_device random;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        draft = target;
        draft += format(kDraftSuffix, random());
        const int file =
            open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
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

// Gives a draft that has been written whole its place.
using Landing = std::function<std::error_code(const fs::path& draft)>;

// Writes a draft beside the target whole and lands it; a draft that fails is removed. Without
// `kept` permissions it has those that a new file is given.
std::error_code draftAndLand(const fs::path& target, std::string_view bytes,
                             std::optional<mode_t> kept, const Landing& land) {
    constexpr mode_t kNewFile = 0666;  // less what the umask takes away
    fs::path draft;
    const int file = openDraft(target, draft, kept.value_or(kNewFile));
    if (file < 0) return lastError();
    // The umask may have taken away some of what is kept.
    std::error_code error =
        kept && fchmod(file, *kept) != 0 ? lastError() : writeWhole(file, bytes);
    if (close(file) != 0 && !error) error = lastError();
    if (!error) error = land(draft);
    if (error) unlink(draft.c_str());
    return error;
}

void logWriteFailure(const fs::path& path, const std::string& reason) {
    logError("cannot write " + printable(path.native()) + ": " + reason);
}

// The name of the file that a draft of this name was written for, if it is one.
std::optional<std::string_view> draftedName(std::string_view name) {
    constexpr std::string_view kPart = ".part";
    constexpr std::size_t kDigits = 8;
    constexpr std::size_t kSuffix = 1 + kDigits + kPart.size();  // ".01234abc.part"
    if (name.size() <= kSuffix || !name.ends_with(kPart)) return std::nullopt;
    const std::string_view digits = name.substr(name.size() - kSuffix + 1, kDigits);
    const bool isHex = std::ranges::all_of(digits, [](char digit) {
        return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
    });
    if (!isHex || name[name.size() - kSuffix] != '.') return std::nullopt;
    return name.substr(0, name.size() - kSuffix);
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
    const Occupant occupant = occupantOf(path);
    if (occupant.refusal) {
        logWriteFailure(path, *occupant.refusal + ", so it is left as it is");
        return false;
    }
    const std::error_code error = draftAndLand(path, bytes, occupant.permissions, [&](auto& draft) {
        return rename(draft.c_str(), path.c_str()) == 0 ? std::error_code() : lastError();
    });
    if (error) logWriteFailure(path, error.message());
    return !error;
}

std::optional<fs::path> writeNewFile(const std::function<fs::path(int)>& nameOf,
                                     std::string_view bytes) {
    int copy = 1;
    fs::path name = nameOf(copy);
    const std::error_code error = draftAndLand(name, bytes, std::nullopt, [&](auto& draft) {
        while (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno != EEXIST) return lastError();
            name = nameOf(++copy);
        }
        return std::error_code();
    });
    if (!error) return name;
    logWriteFailure(name, error.message());
    return std::nullopt;
}

void removeLeftDrafts(const fs::path& folder, const std::function<bool(std::string_view)>& isOurs) {
    // A write takes a moment, so a draft that has not changed for this long has been left.
    constexpr std::time_t kLeftSeconds = 60;
    const std::time_t now = std::time(nullptr);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& draft = entry->path();
        const std::string name = draft.filename();
        const auto drafted = draftedName(name);
        if (!drafted || !isOurs(*drafted)) continue;
        struct stat status {};
        if (lstat(draft.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_mtime <= now - kLeftSeconds) {
            unlink(draft.c_str());
        }
    }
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
