#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/storage/PropertyList.h"

struct _PangoContext;

namespace engine {

// Shapes and draws text. The pack's "Fonts.plist" says which of the system's font families stand
// for each of the game's font names, and which serve the scripts that those lack.
class Typesetter {
public:
    Typesetter();

    // White text, centred in an image with even sides, so that it is sharp when it is centred on a
    // whole pixel. Lines wrap at `wrapWidth`, unless that is 0.
    Image typeset(std::string_view text, std::string_view font, float fontSize, float wrapWidth);

private:
    std::string describe(std::string_view font) const;

    PropertyList table_;
    std::shared_ptr<_PangoContext> context_;
};

}  // namespace engine
