#include "engine/render/Texture.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <future>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Png.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Each holds a whole picture while it works, so more of them would raise the peak of memory.
constexpr std::size_t kMaxDecoders = 4;

// Of the pictures that have gone out of sight, the latest are kept ready, up to so many pixels.
constexpr long kMostIdlePixels = 2'000'000;

struct DecodedTextures {
    std::vector<Texture*> all;
    long round = 0;  // counts the calls of `prepare`
};

// Mesa's software renderer compiles its shaders anew, for two frames' time, when it first meets a
// texture with a side that is a power of two. One more column or row spares the game that stumble.
PixelBox withoutPowersOfTwo(PixelBox box) {
    const auto extra = [](int side) {
        return std::has_single_bit(static_cast<unsigned>(side)) && side < Image::kMaxSide ? 1 : 0;
    };
    box.right += extra(box.width());
    box.bottom += extra(box.height());
    return box;
}

}  // namespace

Texture::Texture(Image image) { assign(std::move(image)); }

Texture::Texture(std::string name, std::filesystem::path file, const PixelBox& box, int density)
    : name_(std::move(name)), file_(std::move(file)), box_(box), density_(density) {}

Texture::~Texture() {
    if (auto* const decoded = existingService<DecodedTextures>()) std::erase(decoded->all, this);
}

void Texture::assign(Image image) {
    box_ = image.box();
    coverage_ = Coverage::whole(box_);
    pixels_ = std::move(image);
    pixels_.premultiply();
    stale_ = {};
    uploaded_.reset();
}

void Texture::update(const Image& image, const PixelBox& area) {
    const bool fits = file_.empty() && image.box() == box_;
    ENGINE_ASSERT(fits, "Only a texture made from pixels can be updated, and only at its size");
    if (!fits) return;
    const PixelBox inside = area.intersection(box_);
    for (int y = inside.top; y < inside.bottom; ++y) {
        std::ranges::transform(
            image.row(y).subspan(inside.left, inside.width()), &pixels_.at(inside.left, y),
            [](Pixel pixel) {
                return pixel.alpha == 255 ? pixel
                                          : premultiplied(pixel);  // spares a painting the calls
            });
    }
    stale_ = stale_.united(inside);
}

bool Texture::needsDecoding() const {
    const bool isUploaded = uploaded_ && uploaded_->exists();
    return !file_.empty() && !blank_ && !isUploaded && pixels_.empty();
}

void Texture::decode() {
    auto image = loadPng(file_);
    damaged_ = !image || image->box() != box_;
    coverage_ = damaged_ ? Coverage{} : Coverage::of(*image);
    blank_ = coverage_.bounds.empty();
    if (blank_) return;
    coverage_.bounds = withoutPowersOfTwo(coverage_.bounds);
    pixels_ = coverage_.bounds == box_ ? std::move(*image) : image->cropped(coverage_.bounds);
    pixels_.premultiply();
}

void Texture::prepare(std::span<Texture* const> textures) {
    auto& decoded = service<DecodedTextures>();
    ++decoded.round;
    std::vector<Texture*> waiting;
    for (Texture* texture : textures) {
        const bool isRepeat = std::exchange(texture->lastRound_, decoded.round) == decoded.round;
        if (!isRepeat && texture->needsDecoding()) waiting.push_back(texture);
    }
    if (waiting.empty()) return;

    unloadIdle();
    decodeAll(waiting);
    for (Texture* texture : waiting) {
        if (std::ranges::count(decoded.all, texture) == 0) decoded.all.push_back(texture);
    }
}

void Texture::unloadIdle() {
    auto& decoded = service<DecodedTextures>();
    std::ranges::sort(decoded.all, std::greater(), &Texture::lastRound_);
    long idlePixels = 0;
    std::erase_if(decoded.all, [&](Texture* texture) {
        if (texture->lastRound_ == decoded.round) return false;
        const PixelBox& bounds = texture->coverage_.bounds;
        idlePixels += long{bounds.width()} * bounds.height();
        if (idlePixels <= kMostIdlePixels) return false;
        texture->pixels_ = {};
        texture->uploaded_.reset();
        return true;
    });
    // A software renderer keeps its textures on the heap, which would hold on to the freed ones.
    malloc_trim(0);
}

void Texture::decodeAll(std::span<Texture* const> waiting) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < waiting.size(); i = next++) waiting[i]->decode();
    };
    std::vector<std::future<void>> helpers;
    while (helpers.size() + 1 < std::min(waiting.size(), kMaxDecoders)) {
        helpers.push_back(std::async(work));
    }
    work();
    for (const auto& helper : helpers) helper.wait();

    for (const Texture* texture : waiting) {
        if (texture->damaged_) reportBadAsset(texture->name_, kUnreadablePng);
    }
}

}  // namespace engine
