// The column of six tool buttons, on two pages.

#include "Classes/kit/Paging.h"
#include "Classes/repair/Phase3.h"

namespace sunquill::repair {
namespace {

// These are positions of the list in the panel, so turning onward adds 400 to its y.
constexpr Point kFirstPage{0, -270};
constexpr Point kSecondPage{0, 130};
enum ArrowTag { kNextTag = 100, kBackTag = 101 };

}  // namespace

void Phase3::addToolColumn() {
    const auto items =
        numberedItems("Phaase3_btnTool%d.png", kToolCount, callbackTo(this, &Phase3::tool_Action));
    // The items were numbered in the order of the enum, which is why indexOf finds each tool's
    // button.
    for (const ToolNumber number : kAllTools) tool(number).item = items[indexOf(number)];

    toolPanel = addNode(this, ColumnPanel::create(), {952, 342});
    toolMenu = MenuPanelPhase3::createWithArray(items);
    // The list starts on the first page, which is why the back arrow starts inactive below.
    toolContainer = toolPanel->showList(toolMenu, {{54, 270}, 30, kFirstPage.y});

    const auto turnPage = callbackTo(this, &Phase3::menu_Action);
    toolNextMenu = addButton(this, "Phase7_next.png", {951, 109}, kNextTag, turnPage).menu;
    toolBackMenu = addButton(this, "Phase7_back.png", {951, 577}, kBackTag, turnPage).menu;
    setArrowActive(toolBackMenu, false, kFaintArrow);
}

void Phase3::menu_Action(MenuItem* arrow) {
    const bool onward = arrow->tag() == kNextTag;
    hintLayer->HideHint();
    playEffect("Other button.mp3");
    // Each arrow leads to a fixed place rather than by a distance, so a repeated tap cannot carry
    // the list past its page.
    turnStripTo(toolContainer, onward ? kSecondPage : kFirstPage);
    setArrowActive(toolNextMenu, !onward, kFaintArrow);
    setArrowActive(toolBackMenu, onward, kFaintArrow);
}

// coverRoom turns the column off while a view is open, and uncoverRoom turns it on again.
void Phase3::setColumnTouch(bool enabled) {
    for (Menu* const menu : {toolMenu, toolNextMenu, toolBackMenu}) menu->setTouchEnabled(enabled);
}

}  // namespace sunquill::repair
