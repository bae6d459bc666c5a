#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace engine {

// One finger on the screen, in design pixels of the window.
struct Touch {
    int finger = 0;
    Point location;
    Point previousLocation;  // at this finger's event before
};

// The fingers that one event is about; never empty.
using Touches = std::span<const Touch>;

}  // namespace engine
