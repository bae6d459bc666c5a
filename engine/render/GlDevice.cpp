/*
 * Turns the batches of a Batcher into GL calls, for the window or for a texture. Both ways end in
 * `drawBatches`, which sets shading, clip and texture for each batch before drawing it. A texture
 * is sent to GL only when `bind` meets it, so after a lost context each one is uploaded again on
 * its next use. The list of retired names is shared with the GlTexture objects: their destructors
 * add to it, and the next `drawBatches` deletes those names while the context is current.
 */
#include "engine/render/GlDevice.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <optional>

#include "engine/render/GlProgram.h"

namespace engine {
namespace {

// GL reads the vertices from the batcher's own memory at each `glDrawArrays`, so the batcher must
// not change until the last batch is drawn.
void pointAtVertices(const Batcher::Vertex& first) {
    const auto point = [](GlAttribute attribute, int count, GLenum type, const void* address) {
        const bool normalised = type == GL_UNSIGNED_BYTE;
        glVertexAttribPointer(attribute, count, type, normalised, sizeof(Batcher::Vertex), address);
        glEnableVertexAttribArray(attribute);
    };
    point(kPosition, 2, GL_FLOAT, &first.position);
    point(kSample, 2, GL_FLOAT, &first.sample);
    point(kSpread, 2, GL_FLOAT, &first.spread);
    point(kTint, 4, GL_UNSIGNED_BYTE, &first.tint);
}

void useClip(const Rect& clip, Size area, const PixelBox& viewport) {
    if (clip == Rect::at({}, area)) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Edges are rounded and the size is their difference, so clips that share an edge meet without
    // a gap. With an area 8 wide on 12 dots, a clip from 1 to 4 runs from 1.5, rounded to 2, up to
    // 6: 4 dots.
    const auto dot = [](float place, float extent, int dots) {
        return static_cast<int>(std::lround(place / extent * static_cast<float>(dots)));
    };
    const int x = dot(clip.x, area.width, viewport.width());
    const int y = dot(clip.y, area.height, viewport.height());
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, dot(clip.right(), area.width, viewport.width()) - x,
              dot(clip.top(), area.height, viewport.height()) - y);
}

void readPixels(Image& image) {
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
}

}  // namespace

std::unique_ptr<GlDevice> GlDevice::create() {
    if (glGetString(GL_VERSION) == nullptr) return nullptr;
    auto device = std::make_unique<GlDevice>();
    device->plainProgram_ = buildPictureProgram(false);
    if (device->plainProgram_ == 0) return nullptr;
    glDisable(GL_DITHER);
    // Colours are already multiplied by their alpha, so the source counts in full.
    // Half-transparent white, 128 in all channels, gives 128 + 127 = 255 over white.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return device;
}

bool GlDevice::isIntact() const { return glIsProgram(plainProgram_) == GL_TRUE; }

void GlDevice::drawFrame(const Batcher& batcher, Size area, const PixelBox& frame) {
    if (!batcher.coversEverything()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    drawBatches(batcher, area, frame);
}

Image GlDevice::readFrame(const PixelBox& frame) const {
    Image image(frame.width(), frame.height());
    readPixels(image);
    // GL hands over the bottom row first, while row 0 of an Image is the top.
    image.flipRows();
    for (Pixel& pixel : image.pixels()) pixel.alpha = 255;
    return image;
}

bool GlDevice::drawInto(const Batcher& batcher, Texture& target) {
    if (target.pixels_.empty()) return false;
    // The window's framebuffer need not be number 0, so the one now bound is noted and put back at
    // the end, whether or not the drawing worked.
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    // Binding first gives the texture a name to attach and sends its pending changes, so the
    // batches land on its current pixels.
    bind(target);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           target.uploaded_->name(), 0);
    const bool usable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (usable) {
        drawBatches(batcher, target.size(), target.box_);
        // A context is lost without warning, so the copy cannot wait for one.
        readPixels(target.pixels_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    glDeleteFramebuffers(1, &framebuffer);
    return usable;
}

void GlDevice::drawBatches(const Batcher& batcher, Size area, const PixelBox& viewport) {
    // Done even when there is nothing to draw. The list is emptied at once, because GL may give a
    // deleted name to a new texture, which a second deletion would destroy.
    glDeleteTextures(static_cast<GLsizei>(retired_->size()), retired_->data());
    retired_->clear();
    if (batcher.vertices().empty()) return;

    glViewport(0, 0, viewport.width(), viewport.height());
    pointAtVertices(batcher.vertices().front());
    std::optional<Batcher::Shading> shading;
    for (const auto& batch : batcher.batches()) {
        // The empty optional differs from any shading, so the first batch always sets up its
        // program; later ones do so only on a change. Nothing is remembered between calls, as
        // `toClip` depends on the area.
        if (std::exchange(shading, batch.shading) != batch.shading) useShading(batch.shading, area);
        useClip(batch.clip, area, viewport);
        bind(*batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
    // A scissor left on would also limit the `glClear` of the next frame.
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::useShading(Batcher::Shading shading, Size area) {
    const bool reduced = shading == Batcher::Shading::reduced;
    if (reduced && reducedProgram_ == 0) reducedProgram_ = buildPictureProgram(true);
    const GLuint program = reduced ? reducedProgram_ : plainProgram_;
    glUseProgram(program);
    // Must follow `glUseProgram`, as a uniform is set in the current program. In an area 800 wide,
    // x 600 becomes 600 * 2 / 800 - 1 = 0.5 in the shader.
    glUniform2f(glGetUniformLocation(program, "toClip"), 2 / area.width, 2 / area.height);
    if (shading == Batcher::Shading::solid) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
}

void GlDevice::bind(Texture& texture) {
    // Taken and reset before either path, since a full upload covers the changed rows too.
    const PixelBox stale = std::exchange(texture.stale_, {});
    if (!texture.uploaded_ || !texture.uploaded_->exists()) {
        upload(texture);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture.uploaded_->name());
    if (stale.empty()) return;
    // Whole rows, as this version of GL cannot skip the rest of a row.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, stale.top, texture.width(), stale.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, texture.pixels_.row(stale.top).data());
}

void GlDevice::upload(Texture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    texture.uploaded_ = std::make_unique<GlTexture>(name, retired_);
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default here expects mipmaps, and without them the texture would count as incomplete.
    // Sides that are not powers of two also need the clamping below.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Image& image = texture.pixels_;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels().data());
    // A picture from a file can be decoded again, so its copy is dropped. Other textures keep
    // theirs, which `update` changes and a new context needs.
    if (!texture.file_.empty()) texture.pixels_ = {};
}

}  // namespace engine
