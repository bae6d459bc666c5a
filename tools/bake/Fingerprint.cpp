/*
 * Folds pieces of content into one running number, by which a job's inputs can be compared with
 * those of an earlier bake.
 */
#include "tools/bake/Fingerprint.h"

#include <functional>
#include <string>

namespace bake {

Fingerprint& Fingerprint::add(std::string_view content) {
    constexpr std::uint64_t kLargePrime = 0x100000001b3;
    // Multiplying before adding makes the order of the pieces count. The unsigned value simply
    // wraps on overflow.
    value_ = value_ * kLargePrime + std::hash<std::string_view>{}(content);
    return *this;
}

Fingerprint& Fingerprint::addFile(const std::filesystem::path& file) {
    const auto written = std::filesystem::last_write_time(file).time_since_epoch().count();
    return add(std::filesystem::canonical(file).string())
        .add(std::to_string(std::filesystem::file_size(file)))
        .add(std::to_string(written));
}

}  // namespace bake
