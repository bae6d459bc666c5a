#pragma once

#include <vector>

#include "engine/render/Image.h"

namespace engine {

// Where a picture has anything to draw, so that no time is spent on filling the rest.
struct Coverage {
    struct Patch {
        PixelBox box;
        bool solid = false;  // opaque throughout, so it needs no blending
    };

    // Both leave a rim of clear pixels round what shows, for the filter to fade into.
    PixelBox bounds;
    std::vector<Patch> patches;  // inside the bounds, and never overlapping

    static Coverage of(const Image& image);
    // For a picture whose pixels keep changing.
    static Coverage whole(const PixelBox& box) { return {box, {{box, false}}}; }
};

}  // namespace engine
