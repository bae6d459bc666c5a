#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Services.h"

namespace engine {

// What is read of a file: at most this many bytes, many times the largest of their kind.
inline constexpr std::size_t kLargestAsset = 16 << 20;  // the pack's largest: 1.2 MB
inline constexpr std::size_t kLargestList = 1 << 20;    // the mark (25 KB), settings, voices

// A whole file, or why it cannot be had.
struct FileBytes {
    std::optional<std::string> bytes;
    // "missing", "too large (N bytes)", "not a regular file (a FIFO)" or "unreadable (REASON)".
    std::string problem;
};

// Reads a regular file of at most `limit` bytes whole, without blocking on one of another kind.
FileBytes readFile(const std::filesystem::path& path, std::size_t limit);

// What `readFile` says of a file that is not there.
inline constexpr std::string_view kMissing = "missing";

// "not a regular file (a folder)", and so on: why a file of this type is not read or replaced.
std::string notARegularFile(std::filesystem::file_type type);

// Makes the folder and those above it, unless they are there. A failure is logged with its cause.
bool makeFolder(const std::filesystem::path& folder);

// Writes the file whole or not at all, into a new draft of its own beside it that then takes its
// place, with the permissions of the regular file that it replaces. It replaces a regular file or a
// link (the link, never its target), and refuses anything else, which it leaves as it is. A failure
// is logged and leaves the old file as it was.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view bytes);

// Writes a new file whole, under the first of `nameOf(1)`, `nameOf(2)` and so on that no file has
// taken, and never in place of one that took its name meanwhile. Gives the name, or logs why not.
std::optional<std::filesystem::path> writeNewFile(
    const std::function<std::filesystem::path(int copy)>& nameOf, std::string_view bytes);

// Removes the drafts that writes stopped midway left in the folder, of the files whose names
// `isOurs` takes, once they are too old for any write to be still at work on them.
void removeLeftDrafts(const std::filesystem::path& folder,
                      const std::function<bool(std::string_view name)>& isOurs);

// Logs, once for each name, that an asset cannot be used, in plain text whatever the bytes.
void reportBadAsset(std::string_view name, std::string_view reason);

// The two folders that the host gives to the game.
class Files {
public:
    void setAssetFolder(std::filesystem::path folder) { assetFolder_ = std::move(folder); }
    void setWritableFolder(std::filesystem::path folder) { writableFolder_ = std::move(folder); }
    const std::filesystem::path& writableFolder() const { return writableFolder_; }

    std::filesystem::path assetPath(std::string_view name) const { return assetFolder_ / name; }
    // Without one the game keeps nothing: it neither reads nor writes a file of its own.
    bool hasWritableFolder() const { return !writableFolder_.empty(); }
    // Empty without a writable folder, so that nothing is ever written beside the program.
    std::filesystem::path writablePath(std::string_view name) const {
        return hasWritableFolder() ? writableFolder_ / name : std::filesystem::path();
    }

    // The asset's bytes. One that cannot be read is reported, with the reason, and gives nothing.
    std::optional<std::string> readAsset(std::string_view name) const;

private:
    std::filesystem::path assetFolder_;
    std::filesystem::path writableFolder_;
};

inline Files& files() { return service<Files>(); }

}  // namespace engine
