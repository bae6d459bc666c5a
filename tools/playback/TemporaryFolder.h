#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace playback {

// A new, empty folder that goes, with all that it holds, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code error;
        std::string pattern = std::filesystem::temp_directory_path(error) / "sunquill-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }

    // Empty when no folder could be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace playback
