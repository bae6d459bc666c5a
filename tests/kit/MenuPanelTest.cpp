/*
 * Finds the edges of the area in which each kind of menu panel accepts a tap, and the sideways
 * movement that turns a tap into a drag. `firings` builds a fresh menu for one touch, sends the
 * touch along a path and returns how often the item fired.
 */
#include "Classes/kit/MenuPanel.h"

#include "tests/kit/KitTest.h"
#include "tests/support/TouchLog.h"

namespace sunquill {
namespace {

class MenuPanelTest : public KitTest {
protected:
    // How often one touch along the path fires an item that fills the screen.
    int firings(decltype(&MenuPanel::createWithArray) create, const std::vector<Point>& path) {
        int count = 0;
        // The item's picture covers the screen, so a touch that fires nothing was turned away by
        // the panel and not by the item's bounds.
        Menu* const menu = scene->addChild(
            create({MenuItem::create("Phase1_bg-part02.png", [&](MenuItem*) { ++count; })}));
        game.down(path.front());
        for (const Point point : std::span(path).subspan(1)) game.move(point);
        game.up();
        // Otherwise this menu would also answer the touches of the next call.
        menu->removeFromParent();
        return count;
    }
};

TEST_F(MenuPanelTest, ATapCountsOnlyInsideItsBand) {
    struct Row {
        decltype(&MenuPanel::createWithArray) create;
        Point below, first, last, above;
        int count = 1;
    };
    // The first panel limits x, the others y, and both limits are tested to the pixel: 267 to 749
    // fires, 266 and 750 do not. The item of `MenuPanelPhase3` fires twice for one tap.
    const Row rows[] = {
        {MenuPanel::createWithArray, {266, 9}, {267, 9}, {749, 9}, {750, 9}},
        {MenuPanelPhase2::createWithArray, {9, 200}, {9, 201}, {9, 599}, {9, 600}},
        {MenuPanelPhase3::createWithArray, {9, 190}, {9, 191}, {9, 524}, {9, 525}, 2},
        {MenuPanelPhase7::createWithArray, {9, 230}, {9, 231}, {9, 607}, {9, 608}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        EXPECT_EQ(firings(row.create, {row.below}), 0);
        EXPECT_EQ(firings(row.create, {row.first}), row.count);
        EXPECT_EQ(firings(row.create, {row.last}), row.count);
        EXPECT_EQ(firings(row.create, {row.above}), 0);
    }
}

TEST_F(MenuPanelTest, TwelvePixelsSidewaysMakeADrag) {
    for (const auto create : {MenuPanel::createWithArray, MenuPanelPhase2::createWithArray}) {
        for (const auto& [x, count] :
             {std::pair{511.f, 1}, {512, 0}, {489, 1}, {488, 0}, {500, 1}}) {
            EXPECT_EQ(firings(create, {{500, 300}, {x, 400}}), count) << x;
        }
    }
}

TEST_F(MenuPanelTest, TheLevelHearsTheTapToo) {
    // The log sits in the scene beside the menu, so its two lines show that the menu does not
    // swallow the touch it answers.
    const TouchLog* const level = scene->addChild(make<TouchLog>());
    EXPECT_EQ(firings(MenuPanel::createWithArray, {{500, 300}}), 1);
    EXPECT_THAT(level->lines, testing::ElementsAre("down 0 500,300", "up 0 500,300"));
}

}  // namespace
}  // namespace sunquill
