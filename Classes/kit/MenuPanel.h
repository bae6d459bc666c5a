#pragma once

#include "Classes/kit/TapOnlyMenu.h"

namespace sunquill {

// The band of the screen in which a strip shows its items. Its bounds are outside it.
struct TapBand {
    float Point::*axis;
    float lower;
    float upper;
    bool firesAtTouchDown = false;  // as well as at the end of the tap

    constexpr bool holds(Point point) const { return point.*axis > lower && point.*axis < upper; }
};

// The menu inside a scroll view. It swallows no touch, and fires an item only for a tap that
// ends in its band and in the view, since the view clips drawing but not touches: where the band
// reaches past the view, an item that the view hides takes nothing.
class StripMenu : public TapOnlyMenu {
public:
    StripMenu(const std::vector<MenuItem*>& items, const TapBand& band)
        : TapOnlyMenu(items), band_(band) {}

    bool touchBegan(const Touch& touch) override;

private:
    TouchRouting touchRouting() const override {
        return {.oneByOne = true, .priority = kTouchPriority + 2};
    }
    bool firesOnRelease(const Touch& touch) const override;
    // Whether the point lies in the band and where the strip can be seen.
    bool shows(Point location) const;

    TapBand band_;
};

// The item pulses without end, and the others of its menu stop at whatever size they have.
void pulseOnly(Node* chosen);

template <const TapBand& kBand>
struct BandedMenu {
    static StripMenu* createWithArray(const std::vector<MenuItem*>& items) {
        return make<StripMenu>(items, kBand);
    }
};

inline constexpr TapBand kRowBand{&Point::x, 200 * kWindowSize.width / 768, 750};
inline constexpr TapBand kDressUpBand{&Point::y, 200, 600};
inline constexpr TapBand kToolColumnBand{&Point::y, 190, 525, true};
inline constexpr TapBand kDecorationBand{&Point::y, 230, 607.5f};

using MenuPanel = BandedMenu<kRowBand>;
using MenuPanelPhase2 = BandedMenu<kDressUpBand>;
using MenuPanelPhase3 = BandedMenu<kToolColumnBand>;
using MenuPanelPhase7 = BandedMenu<kDecorationBand>;

}  // namespace sunquill
