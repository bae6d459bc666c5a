#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Coverage.h"
#include "engine/render/Image.h"

namespace engine {

class GlTexture;

// A picture that can be drawn. Nothing is decoded or uploaded until it first shows, and it can
// always be uploaded again: from its file, or from the pixels that it keeps when it has no file.
class Texture : public Object {
public:
    // The pixels are in plain colour, not premultiplied.
    static Texture* create(Image image) { return make<Texture>(std::move(image)); }

    explicit Texture(Image image);
    // For `TextureCache`, which has checked and measured the file.
    Texture(std::string name, std::filesystem::path file, const PixelBox& box, int density);
    ~Texture() override;

    // What the cache was asked for; empty for a texture that was made from pixels.
    const std::string& name() const { return name_; }
    int width() const { return box_.width(); }
    int height() const { return box_.height(); }
    Size size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Its pixels to a design pixel, each way. A dense picture stays sharp when it is enlarged.
    float density() const { return static_cast<float>(density_); }

    // Gives a texture that was made from pixels those of an image of the same size: all of them,
    // or only those in the area.
    void update(const Image& image) { update(image, box_); }
    void update(const Image& image, const PixelBox& area);

    // Decodes, side by side, the files of those that are not ready to be drawn. To make room,
    // it unloads other pictures that have not been asked for lately.
    static void prepare(std::span<Texture* const> textures);
    // Known once the texture is prepared.
    const Coverage& coverage() const { return coverage_; }

protected:
    // Starts afresh with these pixels, which may be of another size.
    void assign(Image image);

private:
    friend class GlDevice;
    friend class RenderTexture;

    bool needsDecoding() const;
    void decode();
    static void decodeAll(std::span<Texture* const> waiting);
    static void unloadIdle();

    std::string name_;
    std::filesystem::path file_;
    PixelBox box_;
    int density_ = 1;
    bool damaged_ = false;
    bool blank_ = false;  // the file has been decoded and has nothing to show
    long lastRound_ = 0;  // the latest call of `prepare` that asked for it

    Coverage coverage_;
    Image pixels_;    // of the coverage's bounds, premultiplied; a file's go once they are uploaded
    PixelBox stale_;  // the pixels that have changed since the upload
    std::unique_ptr<GlTexture> uploaded_;
};

}  // namespace engine
