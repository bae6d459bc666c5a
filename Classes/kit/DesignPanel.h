#pragma once

#include <array>
#include <functional>

#include "Classes/kit/MenuPanel.h"
#include "Classes/kit/Nodes.h"

namespace sunquill {

// The panel that slides in at the bottom with eight designs on three pages, two page arrows and a
// done button. What a design or the done button does is the level's business.
class DesignPanel : public Node {
public:
    static constexpr int kDesignCount = 8;
    static constexpr int kPageCount = 3;

    struct Setup {
        const char* buttonPictures = "";  // a pattern, filled with the design's number
        const char* previousPicture = "Phase1_left.png";
        float gap = 50;
        float rowX = 590;
        // Where the strip is moved to for each page. A new panel's strip comes to rest at 0.
        std::array<float, kPageCount> pageX{-10, -450, -750};
        float panelSeconds = 0.5f;  // for the panel to slide in
        float stripSeconds = 1;     // for the strip inside it
        float doneScale = 1;
        const char* arrowSound = "Other button.mp3";
        float arrowRestSeconds = 1;   // after it has turned to the middle page
        bool dimArrowClicks = true;   // the dimmed arrow of a new panel still makes its sound
        MenuItem::Callback onDesign;  // the item's tag is the design's number, from 1
        std::function<void()> onDone;
    };

    // A panel that slides in as soon as it has been added to the level.
    static DesignPanel* create(Setup setup) { return make<DesignPanel>(std::move(setup)); }
    explicit DesignPanel(Setup setup);

    // Whether the designs take taps. Once the panel is on its way out they never do again.
    void setDesignsEnabled(bool enabled) { designMenu->setTouchEnabled(enabled && !isLeaving); }

    void slideOut(float seconds, float x = kOffScreenX);

private:
    static constexpr float kOffScreenX = -310;  // half the panel, and a little

    void addButtons();
    void addStrip();
    void turnPage(int step);
    // The next and the previous arrow have rested.
    void Next_Increment() { nextPageMenu->setTouchEnabled(true); }
    void Previous_Increment() { previousPageMenu->setTouchEnabled(true); }

    Setup panelSetup;
    bool isLeaving = false;
    int designPage = 0;
    Menu* nextPageMenu = nullptr;
    Menu* previousPageMenu = nullptr;
    Layer* designContainer = nullptr;
    Menu* designMenu = nullptr;
};

}  // namespace sunquill
