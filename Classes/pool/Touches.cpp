// Which stage a touch belongs to. The steps themselves are in the files of their stages.

#include "Classes/pool/Phase1.h"

namespace sunquill::pool {

// Each handler records the touch and then offers it to a list of steps in a fixed order. A step
// returns true to claim the event, and the steps after it are not tried.
void Phase1::touchesBegan(Touches touches) {
    noteTouchInPanel(touches);
    cheerUp();
    tryInTurn({&Phase1::pickUpLitter, &Phase1::pickUpChair, &Phase1::tapUmbrella,
               &Phase1::pickUpToy, &Phase1::pickUpTool});
}

void Phase1::touchesMoved(Touches touches) {
    noteTouchInPanel(touches);
    tryInTurn({&Phase1::dragLitter, &Phase1::dragChair, &Phase1::dragToy, &Phase1::dragTool});
}

void Phase1::touchesEnded(Touches touches) {
    noteTouchInPanel(touches);
    settingPanel->ShowSettingPanel();
    awaitSadness();
    // A thing still held is let go before the finish steps are tried, so a stage ends only on a
    // lift that releases nothing from the stages' own panels.
    tryInTurn({&Phase1::releaseLitter, &Phase1::releaseChair, &Phase1::releaseToy,
               &Phase1::finishTowels, &Phase1::finishGarbage, &Phase1::finishChairs,
               &Phase1::finishToys, &Phase1::releaseTool, &Phase1::checkCompletion});
}

void Phase1::tryInTurn(std::initializer_list<Step> steps) {
    for (const Step step : steps) {
        if ((this->*step)()) return;
    }
}

void Phase1::noteTouchInPanel(Touches touches) {
    noteTouch(touches);
    // Converted anew at every event, because the panel slides and its local coordinates move with
    // it.
    toolPanelTouchPoint = toolPanel->toLocal(toWorld(touchPoint));
}

}  // namespace sunquill::pool
