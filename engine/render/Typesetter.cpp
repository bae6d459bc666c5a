/*
 * Turns a string into a white image whose alpha carries the shapes of the letters. The font table
 * and one Pango context are set up once and serve all calls. `typeset` builds a layout from the
 * font, the wrap width and the text, and `rasterise` measures it, draws its outlines into an alpha
 * mask and copies that into the image.
 */
#include "engine/render/Typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kFontTable = "Fonts.plist";
constexpr float kMaxFontSize = 1024;

template <class T, class Free>
auto owned(T* object, Free free) {
    return std::unique_ptr<T, Free>(object, free);
}

std::shared_ptr<PangoContext> makeContext() {
    // The context keeps its own reference to the font map, so this one can go when the function
    // returns.
    const auto fonts = owned(pango_cairo_font_map_new(), g_object_unref);
    std::shared_ptr<PangoContext> context(pango_font_map_create_context(fonts.get()),
                                          g_object_unref);
    // Labels are scaled and turned, so the desktop's hinting and subpixel order must not apply.
    const auto options = owned(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    return context;
}

// The even length that holds both the line box and the swollen ink, centred on the line box.
int sideFor(int lineStart, int lineLength, int inkStart, int inkLength, double swell) {
    // A line box from 0 to 100 with ink from -3 to 102 has an overhang of 3. With a swell of 2.5
    // the margin is 3 + 1 + 1 = 5, and the side 110. A box of 101 is first rounded up to 102.
    const int overhang =
        std::max({lineStart - inkStart, inkStart + inkLength - lineStart - lineLength, 0});
    const int margin = overhang + static_cast<int>(swell / 2) + 1;
    return std::min((lineLength + 1) / 2 * 2 + 2 * margin, Image::kMaxSide);
}

// The letters' strokes are made `swell` pixels wider, which also rounds their corners.
Image rasterise(PangoLayout* layout, double swell) {
    PangoRectangle ink;
    PangoRectangle line;
    pango_layout_get_pixel_extents(layout, &ink, &line);
    Image image(sideFor(line.x, line.width, ink.x, ink.width, swell),
                sideFor(line.y, line.height, ink.y, ink.height, swell));

    const auto mask =
        owned(cairo_image_surface_create(CAIRO_FORMAT_A8, image.width(), image.height()),
              cairo_surface_destroy);
    const auto pen = owned(cairo_create(mask.get()), cairo_destroy);
    // Pango measures from the layout's origin, so `line.x` and `line.y` are taken off to centre
    // the line box itself.
    const int left = (image.width() - line.width) / 2 - line.x;
    const int top = (image.height() - line.height) / 2 - line.y;
    cairo_move_to(pen.get(), left, top);
    pango_cairo_layout_path(pen.get(), layout);
    // The path must outlive the fill, because the stroke follows it too. Half of the stroke's
    // width falls outside the outline, which widens a letter's stroke by `swell` in total.
    cairo_fill_preserve(pen.get());
    cairo_set_line_width(pen.get(), swell);
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(pen.get());
    // Cairo may hold back drawing until the flush, so the pixels are read only after it.
    cairo_surface_flush(mask.get());

    const unsigned char* row = cairo_image_surface_get_data(mask.get());
    for (int y = 0; row && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = {255, 255, 255, row[x]};
        // Cairo may pad its rows, so the step is the stride and not the width.
        row += cairo_image_surface_get_stride(mask.get());
    }
    return image;
}

}  // namespace

Typesetter::Typesetter()
    : table_(PropertyList::load(kFontTable).value_or(PropertyList{})), context_(makeContext()) {}

// In Pango's notation: the families in order of preference, then the weight.
std::string Typesetter::describe(std::string_view font) const {
    std::string families = table_["fonts"][font]["family"].text("Sans");
    for (const auto& fallback : table_["fallbacks"].items()) families += "," + fallback.text();
    // The family `Sans` with one fallback `Serif` gives `Sans,Serif, Bold`.
    return families + ", Bold";
}

Image Typesetter::typeset(std::string_view text, std::string_view font, float fontSize,
                          float wrapWidth) {
    const auto face = owned(pango_font_description_from_string(describe(font).c_str()),
                            pango_font_description_free);
    const double size = std::clamp(fontSize, 1.0f, kMaxFontSize);
    // An absolute size is in pixels, not points, so no screen resolution enters into it.
    pango_font_description_set_absolute_size(face.get(), size * PANGO_SCALE);

    const auto layout = owned(pango_layout_new(context_.get()), g_object_unref);
    pango_layout_set_font_description(layout.get(), face.get());
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    if (wrapWidth > 0) pango_layout_set_width(layout.get(), pango_units_from_double(wrapWidth));
    // Pango expects valid UTF-8. Bad bytes become replacement characters, and a zero byte ends the
    // text.
    const auto valid = owned(g_utf8_make_valid(std::string(text).c_str(), -1), g_free);
    pango_layout_set_text(layout.get(), valid.get(), -1);
    // The table gives the swell as a share of the font size: 0.05 at size 40 is 2 pixels.
    const double swell = std::clamp(table_["fonts"][font]["swell"].number(), 0.0, 1.0);
    return rasterise(layout.get(), swell * size);
}

}  // namespace engine
