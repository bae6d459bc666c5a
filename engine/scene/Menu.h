#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

// A layer of buttons that follows one finger at a time, and fires the item on which it is lifted.
// A new menu stands at the window's centre, with its touch on.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }
    explicit Menu(const std::vector<MenuItem*>& items);

    // A disabled menu claims no touch, and fires nothing for one that it has claimed.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Centres the items on the menu's position, the first one left or on top.
    void alignHorizontally(float gap);
    void alignVertically(float gap);

    // Passes the opacity on to the items.
    void setOpacity(Opacity opacity) override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onTouchesCutOff() override { stopTracking(); }

protected:
    TouchRouting touchRouting() const override {
        return {.oneByOne = true, .priority = kTouchPriority, .swallows = true};
    }

    // Whether lifting the finger here fires the item under it.
    virtual bool firesOnRelease(const Touch& /*touch*/) const { return true; }

    MenuItem* selectedItem() const { return selected_.get(); }

private:
    bool isInPlay(const MenuItem& item) const;
    MenuItem* itemAt(Point location) const;
    void align(Point direction, float gap);
    void select(MenuItem* item);
    void stopTracking();

    Ref<MenuItem> selected_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
