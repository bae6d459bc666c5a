#pragma once

#include "Classes/kit/Nodes.h"

namespace sunquill {

// The upright panel that shows a column of buttons, a page at a time. Its arrows belong to the
// level, which turns the pages by moving the container.
class ColumnPanel : public Sprite {
public:
    struct Layout {
        Point position;  // of the list in its container
        float gap;
        float firstPageY;  // of the container
    };

    static ColumnPanel* create() { return make<ColumnPanel>(); }
    ColumnPanel() : Sprite("Phase7_panel.png") {}

    // Replaces the panel's list by one that drops in from above, and gives its container.
    Layer* showList(Menu* list, const Layout& layout);
};

}  // namespace sunquill
