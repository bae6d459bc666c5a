#include "engine/scene/Label.h"

#include "engine/core/Services.h"
#include "engine/render/DrawList.h"
#include "engine/render/Typesetter.h"

namespace engine {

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
    texture_ = Texture::create(service<Typesetter>().typeset(text_, font_, fontSize_, box_.width));
    setSize(box_ == Size{} ? texture_->size() : box_);
}

void Label::draw(DrawList& list, const Transform& world) {
    const Point corner = size().centre() - texture_->size().centre();
    list.add(*texture_, world * Transform{.tx = corner.x, .ty = corner.y}, {color(), opacity()});
}

}  // namespace engine
