#include "engine/audio/Mp3.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

struct Version {
    std::size_t samplesPerFrame;
    std::array<std::size_t, 4> sampleRates;
    std::array<std::size_t, 16> kilobitRates;
};

constexpr std::array<std::size_t, 16> kHighRates{0,   32,  40,  48,  56,  64,  80, 96,
                                                 112, 128, 160, 192, 224, 256, 320};
constexpr std::array<std::size_t, 16> kLowRates{0,  8,  16, 24,  32,  40,  48, 56,
                                                64, 80, 96, 112, 128, 144, 160};

// By the header's two version bits. A zero marks what the format does not allow.
constexpr std::array<Version, 4> kVersions{{
    {576, {11025, 12000, 8000}, kLowRates},
    {},
    {576, {22050, 24000, 16000}, kLowRates},
    {1152, {44100, 48000, 32000}, kHighRates},
}};

std::string_view after(std::string_view bytes, std::size_t count) {
    return bytes.substr(std::min(count, bytes.size()));
}

// The big-endian number in the first four bytes, or 0 when there are fewer.
std::uint32_t leadingNumber(std::string_view bytes, int bitsPerByte = 8) {
    if (bytes.size() < 4) return 0;
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(0, 4)) {
        number = number << bitsPerByte | static_cast<std::uint8_t>(byte);
    }
    return number;
}

std::string_view afterLeadingTag(std::string_view bytes) {
    constexpr std::size_t kSizeOffset = 6;
    constexpr std::size_t kHeaderSize = 10;
    if (!bytes.starts_with("ID3")) return bytes;
    return after(bytes, kHeaderSize + leadingNumber(after(bytes, kSizeOffset), 7));
}

bool isTrailingTag(std::string_view bytes) {
    return bytes.starts_with("TAG") || bytes.starts_with("APETAGEX");
}

// The length of the frame that begins here, or 0 when none does.
std::size_t frameLength(std::string_view bytes) {
    constexpr std::uint32_t kSyncAndLayerMask = 0xFFE60000;
    constexpr std::uint32_t kSyncAndLayerThree = 0xFFE20000;
    const std::uint32_t header = leadingNumber(bytes);
    if ((header & kSyncAndLayerMask) != kSyncAndLayerThree) return 0;

    const Version& version = kVersions[header >> 19 & 3];
    const std::size_t bytesPerSecond = version.kilobitRates[header >> 12 & 15] * 1000 / 8;
    const std::size_t sampleRate = version.sampleRates[header >> 10 & 3];
    const std::size_t padding = header >> 9 & 1;
    if (bytesPerSecond == 0 || sampleRate == 0) return 0;
    return version.samplesPerFrame * bytesPerSecond / sampleRate + padding;
}

// The count that an encoder leaves in the first frame, or 0 when there is none.
std::uint32_t promisedFrames(std::string_view bytes) {
    constexpr std::size_t kSearchLength = 42;
    constexpr std::uint32_t kHasFrameCount = 1;
    const std::string_view start = bytes.substr(0, kSearchLength);
    const std::size_t mark = std::min(start.find("Xing"), start.find("Info"));
    if (mark == std::string_view::npos) return 0;
    const bool counted = leadingNumber(after(bytes, mark + 4)) & kHasFrameCount;
    return counted ? leadingNumber(after(bytes, mark + 8)) : 0;
}

}  // namespace

bool isWholeMp3(std::string_view bytes) {
    bytes = afterLeadingTag(bytes);
    const std::uint32_t promised = promisedFrames(bytes);

    std::uint32_t frames = 0;
    for (; !bytes.empty() && !isTrailingTag(bytes); ++frames) {
        const std::size_t length = frameLength(bytes);
        if (length == 0 || length > bytes.size()) return false;
        bytes.remove_prefix(length);
    }
    // The frame that holds the count is not counted in it.
    return frames > promised;
}

FileBytes readWholeMp3(const std::filesystem::path& file) {
    FileBytes read = readFile(file, kLargestAsset);
    if (read.bytes && !isWholeMp3(*read.bytes)) return {std::nullopt, "damaged MP3"};
    return read;
}

}  // namespace engine
