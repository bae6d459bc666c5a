/*
 * Draws a picture's SVG text with librsvg onto a fresh image. `render` first swaps the
 * placeholders for the pixels of the borrowed pictures, which it renders in turn, then parses and
 * draws the text; a failure of either step ends in `fail`.
 */
#include "tools/bake/Picture.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "tools/bake/BakeError.h"

namespace bake {
namespace {

[[noreturn]] void fail(const Picture& picture, GError* error) {
    // Takes over `error`, which GLib leaves to the caller to free; the reason is copied into a
    // string before the throw frees it.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    const std::string reason = error != nullptr ? g_strchomp(error->message) : "no reason given";
    throw BakeError(picture.sheet, inQuotes(picture.name) + " cannot be drawn: " + reason);
}

// The document, with the pixels of each borrowed picture in it.
std::string wholeText(const Picture& picture) {
    std::string text = picture.svg;
    for (const Picture& other : picture.borrowed) {
        const std::string placeholder = Picture::placeholderOf(other.name);
        // A picture that is borrowed twice is listed twice, and each entry replaces the first
        // placeholder still left.
        text.replace(text.find(placeholder), placeholder.size(), other.render().dataAddress());
    }
    return text;
}

}  // namespace

Fingerprint Picture::fingerprint() const {
    Fingerprint inputs = Fingerprint().add(svg);
    for (const Picture& other : borrowed) inputs.add(other.svg);
    return inputs;
}

Image Picture::render() const {
    const std::string text = wholeText(*this);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(),
                                  &error),
        g_object_unref);
    if (!document) fail(*this, error);

    Image image(width * density, height * density);
    const Canvas canvas = image.canvas();
    // The viewport below stays in units: 100 wide at density 2 fills 200 pixels.
    cairo_scale(canvas.get(), density, density);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) {
        fail(*this, error);
    }
    return image;
}

}  // namespace bake
