#pragma once

#include <vector>

#include "tools/bake/Image.h"

namespace bake {

// Many pictures on one, without their clear margins.
struct AtlasPage {
    struct Placement {
        PixelRect ink;     // what was kept of the picture, with a thin rim; empty if it is clear
        int x = 0, y = 0;  // where that lies on the page
    };

    Image image;
    std::vector<Placement> placements;  // one for each picture, in their order
};

// A small page that holds all the pictures. Its sides are even, so that it can be halved.
AtlasPage packPage(const std::vector<Image>& pictures);

}  // namespace bake
