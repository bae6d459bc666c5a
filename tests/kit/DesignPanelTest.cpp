/*
 * Drives a panel of designs by tapping its arrows and pictures, and checks which designs show and
 * which choices are reported. The fixture puts the panel into the scene of `KitTest` and collects
 * the tags of chosen items in `chosen`. Time matters throughout, since an arrow ignores taps for a
 * second after a turn.
 */
#include "Classes/kit/DesignPanel.h"

#include "tests/kit/KitTest.h"

namespace sunquill {
namespace {

using testing::ElementsAre;

constexpr const char* kNext = "Phase1_right.png";
constexpr const char* kPrevious = "Phase1_left.png";

class DesignPanelTest : public KitTest {
protected:
    // The members are initialised before this body runs, so the panel is already in the scene
    // while the clock advances.
    DesignPanelTest() { game.wait(1.1); }

    // Taps the arrow, waits, and tells which designs then show.
    std::vector<int> turn(const char* arrow, double seconds = 1.1) {
        game.tapPicture(arrow);
        game.wait(seconds);
        std::vector<int> designs;
        for (const Node* const item : game.allShown("Pannel_umbrella*")) {
            designs.push_back(item->tag());
        }
        return designs;
    }
    bool isDimmed(const char* arrow) { return game.find(arrow)->opacity() == 100; }

    std::vector<int> chosen;
    DesignPanel* const panel = scene->addChild(DesignPanel::create({
        .buttonPictures = "Pannel_umbrella0%d.png",
        .onDesign = [this](MenuItem* item) { chosen.push_back(item->tag()); },
    }));
};

TEST_F(DesignPanelTest, PagesWithArrowsThatRestAndDim) {
    EXPECT_THAT(turn(kPrevious), ElementsAre(1, 2, 3));
    EXPECT_TRUE(isDimmed(kPrevious));
    EXPECT_THAT(turn(kNext, 0.6), ElementsAre(4, 5, 6));
    // This tap comes 0.6 s after the last one, within the arrow's rest, so the page stays. The
    // wait of 1.1 s after it lets the next tap count.
    EXPECT_THAT(turn(kNext), ElementsAre(4, 5, 6)) << "the arrow rests for a second";
    EXPECT_FALSE(isDimmed(kPrevious) || isDimmed(kNext));
    // Eight designs do not divide into threes, so the last page is filled up by showing 6 again.
    EXPECT_THAT(turn(kNext), ElementsAre(6, 7, 8));
    EXPECT_THAT(turn(kNext), ElementsAre(6, 7, 8));
    EXPECT_TRUE(isDimmed(kNext));
    EXPECT_THAT(turn(kPrevious), ElementsAre(4, 5, 6));
    EXPECT_THAT(turn(kPrevious), ElementsAre(1, 2, 3));
    EXPECT_THAT(turn(kPrevious), ElementsAre(1, 2, 3));
    EXPECT_EQ(sounds().size(), 5u) << "four turns, and the dimmed arrow of the new panel";
    EXPECT_TRUE(chosen.empty());
}

TEST_F(DesignPanelTest, OnlyTheLatestChoicePulses) {
    auto* const first = static_cast<MenuItem*>(game.shown("Pannel_umbrella01.png"));
    auto* const second = static_cast<MenuItem*>(game.shown("Pannel_umbrella02.png"));
    pulseOnly(first);
    game.wait(0.7);
    pulseOnly(second);
    game.wait(0.7);
    EXPECT_FALSE(first->hasActions());
    EXPECT_NEAR(second->scaleX(), 0.9, 0.01);
}

TEST_F(DesignPanelTest, ALeavingPanelTakesNoDesign) {
    game.tapPicture("Pannel_umbrella02.png");
    panel->slideOut(30);
    // Enabling the designs must not revive a panel that is sliding out: the tap on 03 goes
    // unreported, and only the earlier 2 remains.
    panel->setDesignsEnabled(true);
    game.tapPicture("Pannel_umbrella03.png");
    EXPECT_THAT(chosen, ElementsAre(2));
}

}  // namespace
}  // namespace sunquill
