#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A text in any script, anchored at its centre. It is white until it is given a colour.
class Label : public Node {
public:
    // `font` is one of the names in the pack's font table, and `fontSize` is in pixels.
    // With a box, the label has that size, and its text is wrapped in it: centred, from the top.
    static Label* create(std::string_view text, std::string_view font, float fontSize,
                         Size box = {}) {
        return make<Label>(text, font, fontSize, box);
    }

    Label(std::string_view text, std::string_view font, float fontSize, Size box);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

protected:
    void draw(DrawList& list, const Transform& world) override;

private:
    void typeset();

    std::string text_;
    std::string font_;
    float fontSize_;
    Size box_;
    Ref<Texture> texture_;
};

}  // namespace engine
