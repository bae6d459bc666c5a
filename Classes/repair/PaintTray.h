#pragma once

#include <span>
#include <vector>

#include "Classes/kit/Nodes.h"

namespace sunquill::repair {

// The tray under the canvas: one strip of colours or stickers at a time, and its two page arrows.
class PaintTray : public Node {
public:
    // How a strip lies in the tray and is paged.
    struct Strip {
        float rowX;
        float restX;  // where it slides in to
        float slideSeconds;
        std::span<const float> steps;  // how far the first, second, .. turn moves it either way
    };

    static PaintTray* create() { return make<PaintTray>(); }
    PaintTray();

    // Slides the items in, on their first page, in place of those before.
    void showStrip(const Strip& strip, const std::vector<MenuItem*>& items);

private:
    void menu_Action_scrolling_move(MenuItem* arrow);  // a page arrow was tapped
    void showArrows();
    int lastPage() const { return static_cast<int>(stripSteps.size()); }

    Layer* stripContainer = nullptr;
    Menu* stripNextMenu = nullptr;
    Menu* stripPrevMenu = nullptr;
    std::span<const float> stripSteps;
    int stripPage = 0;
    float stripRestX = 0;  // where the strip is, or is on its way to
};

// The "chosen" squeeze of a stick, a sticker or a tool.
Action tapSqueeze();

// A pair of page arrows clicks once for each that is lit.
void clickArrows(const Menu* previous, const Menu* next);

}  // namespace sunquill::repair
