#pragma once

#include <vector>

#include "Classes/kit/TapOnlyMenu.h"

namespace sunquill {

// The menu of the paged strip. It fires an item only for a tap in the middle of the screen.
class ZYLScrollingMenuNew : public TapOnlyMenu {
public:
    static ZYLScrollingMenuNew* createWithArray(const std::vector<MenuItem*>& items) {
        return make<ZYLScrollingMenuNew>(items);
    }
    using TapOnlyMenu::TapOnlyMenu;

private:
    bool firesOnRelease(const Touch& touch) const override;
};

}  // namespace sunquill
