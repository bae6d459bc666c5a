/*
 * Reads and writes PNG pictures with libspng, in memory or as files. The readers get their codec
 * from `decoderFor`, which sets the size limits, so an extent that was read fits an Image.
 * `measurePng` checks the chunks itself, as it doesn't decode the picture; `decodePng` leaves that
 * to the library. Pixels go in and out as plain colour, not multiplied by alpha.
 */
#include "engine/render/Png.h"

#include <spng.h>
#include <zlib.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Codec = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

// Saving happens in the middle of a frame, so speed matters more than size.
constexpr int kCompressionLevel = 1;

// The first byte weighs most: 0, 0, 1, 2 gives 258.
std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// A chunk is its length, its type, its data, and a checksum of the type and the data.
bool hasSoundChunks(std::string_view bytes) {
    // Walks from chunk to chunk after the signature. Length, type and checksum take three fields
    // of 4 bytes, so even a chunk without data has 12.
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kField = 4;
    bytes.remove_prefix(std::min(kSignature, bytes.size()));
    while (bytes.size() >= 3 * kField) {
        const std::size_t length = bigEndian(bytes);
        // The loop's condition keeps this subtraction from wrapping, and nothing is added to a
        // length that may be huge.
        if (length > bytes.size() - 3 * kField) return false;
        // The length counts the data alone, but the checksum covers the type as well, hence one
        // field more.
        const std::string_view body = bytes.substr(kField, kField + length);
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        if (checksum != bigEndian(bytes.substr(kField + body.size()))) return false;
        if (body.starts_with("IEND")) return true;
        bytes.remove_prefix(3 * kField + length);
    }
    // The bytes ran out before the end chunk, so the file is cut short. Whatever follows that
    // chunk is ignored.
    return false;
}

// The codec reads from `bytes` without copying them, so they must outlive it.
Codec decoderFor(std::string_view bytes) {
    constexpr std::size_t kMaxChunkBytes = 1 << 20;
    // The chunks' own checksums cover the same bytes, before they are inflated.
    Codec codec(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
    spng_set_image_limits(codec.get(), Image::kMaxSide, Image::kMaxSide);
    spng_set_chunk_limits(codec.get(), kMaxChunkBytes, kMaxChunkBytes);
    spng_set_png_buffer(codec.get(), bytes.data(), bytes.size());
    return codec;
}

// A picture beyond the limits fails here, which keeps both casts in range.
std::optional<PixelBox> readExtent(const Codec& codec) {
    spng_ihdr header{};
    if (spng_get_ihdr(codec.get(), &header) != 0) return std::nullopt;
    return PixelBox{0, 0, static_cast<int>(header.width), static_cast<int>(header.height)};
}

// libspng calls this for each piece it has written; `file` is the string set in `encodePng`, and 0
// means success.
int appendBytes(spng_ctx* /*codec*/, void* file, void* bytes, std::size_t count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
    return 0;
}

}  // namespace

std::optional<PixelBox> measurePng(std::string_view bytes) {
    return hasSoundChunks(bytes) ? readExtent(decoderFor(bytes)) : std::nullopt;
}

int densityOfPng(std::string_view bytes) {
    const Codec codec = decoderFor(bytes);
    std::uint32_t count = 0;
    // The first call only counts the notes and the second fills them in. It fails as well when the
    // picture has no text, which gives 1.
    if (spng_get_text(codec.get(), nullptr, &count) != 0) return 1;
    std::vector<spng_text> notes(count);
    if (spng_get_text(codec.get(), notes.data(), &count) != 0) return 1;
    for (const spng_text& note : notes) {
        // The texts belong to the codec. Only a single character from 2 to 4 counts: "3" gives 3,
        // while "5" or "12" is passed over and the search goes on.
        if (std::string_view(note.keyword) != "Density" || note.length != 1) continue;
        if (note.text[0] >= '2' && note.text[0] <= '4') return note.text[0] - '0';
    }
    return 1;
}

std::optional<Image> decodePng(std::string_view bytes) {
    const Codec codec = decoderFor(bytes);
    const auto extent = readExtent(codec);
    if (!extent) return std::nullopt;
    // The image has exactly the extent in the header, so its bytes match the 4 per pixel that
    // RGBA8 needs.
    Image image(extent->width(), extent->height());
    const int error =
        spng_decode_image(codec.get(), image.pixels().data(), image.pixels().size_bytes(),
                          SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (error != 0) return std::nullopt;
    return image;
}

std::optional<std::string> encodePng(const Image& image) {
    std::string file;
    const Codec codec(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{.width = static_cast<std::uint32_t>(image.width()),
                     .height = static_cast<std::uint32_t>(image.height()),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    if (spng_set_ihdr(codec.get(), &header) != 0) return std::nullopt;
    spng_set_png_stream(codec.get(), appendBytes, &file);
    spng_set_option(codec.get(), SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel);
    // One fixed filter spares the encoder from trying them all on each row.
    spng_set_option(codec.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
    const int error =
        spng_encode_image(codec.get(), image.pixels().data(), image.pixels().size_bytes(),
                          SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (error != 0) return std::nullopt;
    return file;
}

std::optional<Image> loadPng(const std::filesystem::path& path) {
    const auto bytes = readFile(path, kLargestAsset).bytes;
    return bytes ? decodePng(*bytes) : std::nullopt;
}

// An image without area cannot be encoded, as PNG allows no side of 0. Then nothing is written and
// an older file stays.
bool savePng(const Image& image, const std::filesystem::path& path) {
    const auto bytes = encodePng(image);
    if (!bytes) logError("There is no picture to write to " + printable(path.native()));
    return bytes && writeFile(path, *bytes);
}

}  // namespace engine
