#pragma once

#include <string_view>

#include "engine/render/Image.h"

// Preparing the pixels of a picture to colour. None of it needs a GL context.

namespace sunquill {

// A picture of the pack. One that is missing or damaged is reported and gives an empty image.
engine::Image loadPicture(std::string_view name);

// Blends the picture over the middle of the paper.
void drawCentred(engine::Image& paper, const engine::Image& picture);

// The sheet's dark lines, smooth and a little bolder, on a clear ground. Shown over the painting,
// it hides the pale seam that a fill leaves along a line.
engine::Image inkOver(const engine::Image& sheet);

}  // namespace sunquill
