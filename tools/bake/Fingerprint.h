#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace bake {

// A digest of everything that goes into a job. While it stays the same, so does the result.
class Fingerprint {
public:
    Fingerprint& add(std::string_view content);
    // Goes by the file's path, size and time, without reading it.
    Fingerprint& addFile(const std::filesystem::path& file);

    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0;
};

}  // namespace bake
