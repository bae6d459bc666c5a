#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Services.h"

namespace engine {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Makes the folder and those above it, unless they are there. A failure is logged with its cause.
bool makeFolder(const std::filesystem::path& folder);

// Writes the file whole or not at all. A failure is logged and leaves the old file as it was.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view bytes);

// Logs, once for each name, that an asset cannot be used, in plain text whatever the bytes.
void reportBadAsset(std::string_view name, std::string_view reason);

// The two folders that the host gives to the game.
class Files {
public:
    void setAssetFolder(std::filesystem::path folder) { assetFolder_ = std::move(folder); }
    void setWritableFolder(std::filesystem::path folder) { writableFolder_ = std::move(folder); }

    std::filesystem::path assetPath(std::string_view name) const { return assetFolder_ / name; }
    std::filesystem::path writablePath(std::string_view name) const {
        return writableFolder_ / name;
    }

    // The asset's bytes. A missing one is reported and gives nothing.
    std::optional<std::string> readAsset(std::string_view name) const;

private:
    std::filesystem::path assetFolder_;
    std::filesystem::path writableFolder_;
};

inline Files& files() { return service<Files>(); }

}  // namespace engine
