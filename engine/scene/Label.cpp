/*
 * Keeps its text as a texture set at twice the design size, and draws that at half scale. The
 * constructor and `setText` both go through `typeset`, which replaces the texture and the label's
 * size together.
 */
#include "engine/scene/Label.h"

#include "engine/core/Services.h"
#include "engine/render/DrawList.h"
#include "engine/render/Typesetter.h"

namespace engine {
namespace {

// Text is set at twice its size, so that it stays sharp when it is enlarged or turned.
constexpr float kDensity = 2;

Size designSizeOf(const Texture& text) {
    return {text.size().width / kDensity, text.size().height / kDensity};
}

}  // namespace

Label::Label(std::string_view text, std::string_view font, float fontSize, Size box)
    : text_(text), font_(font), fontSize_(fontSize), box_(box) {
    setAnchor({0.5f, 0.5f});
    typeset();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    typeset();
}

void Label::typeset() {
    texture_ = Texture::create(
        service<Typesetter>().typeset(text_, font_, fontSize_ * kDensity, box_.width * kDensity));
    // Without a box, the label's size follows each new text.
    setSize(box_ == Size{} ? designSizeOf(*texture_) : box_);
}

void Label::draw(DrawList& list, const Transform& world) {
    const Size text = designSizeOf(*texture_);
    // A 240 by 60 texture in a 200 by 100 box is drawn 120 by 30, at (40, 70).
    const Transform placement{.a = 1 / kDensity,
                              .d = 1 / kDensity,
                              .tx = (size().width - text.width) / 2,
                              .ty = size().height - text.height};
    list.add(*texture_, world * placement, {color(), opacity()});
}

}  // namespace engine
