#pragma once

#include "engine/core/Services.h"

namespace sunquill {

// How the colouring page wants its canvas to behave. The page writes this; `FloodFill` reads it.
struct PaintMode {
    bool paint_work_problem_solve = false;  // there is a page: the canvas may act on touches
    bool flood_fil = true;                  // a tap fills
    bool rand_texture_work = false;         // a drag paints
    bool rand_color = true;                 // every touch ends with a new random colour
    int flood_fill_color_choise = 0;        // the palette index for fills
    int rand_color_choise = 0;              // the palette index for the brush
};

inline PaintMode& paintMode() { return engine::service<PaintMode>(); }

}  // namespace sunquill
