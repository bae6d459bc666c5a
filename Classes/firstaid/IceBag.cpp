// A bump on the head, cooled with the ice bag.

#include "Classes/firstaid/Phase8.h"

namespace sunquill::firstaid {
namespace {

constexpr const char* kBump = "phase3_bump.png";

}  // namespace

void Phase8::addBumpMark() { bumpMark = addMark(kBump, "Head", {-10, 110}, Follows::scale); }

// The bump itself follows the head bone, while this hidden copy stays put and gives the ice bag a
// steady target.
void Phase8::addBumpTarget() { bumpTarget = addHidden(kBump, {622, 598}); }

void Phase8::addBumpArrow() { bumpArrow = addJumpingArrow({624, 620}); }

void Phase8::dragIceBag() {
    Sprite* const iceBag = firstTool.sprite;
    iceBag->setPosition(touchPoint + Point{0, 80});
    if (!meets(iceBag, bumpTarget)) return;

    reachInjury(firstTool, bumpArrow);
    // Touches stay off for the 2 seconds of cooling, until set_the_position_fist_tool turns them
    // on.
    setTouchEnabled(false);
    playEffect("ice bag.mp3");
    tools_complt_particl({622, 602});
    glance("Ideal_Sad_EB_With");
    iceBag->run(jumpTo(0.2f, isBoy() ? Point{630, 600} : Point{630, 616}, 100));
    scheduleOnce(&Phase8::set_the_position_fist_tool, 2);
}

void Phase8::set_the_position_fist_tool() {
    // The smile comes 1 second after the bump has gone, which is 3 seconds after the bag touched
    // it.
    scheduleOnce(&Phase8::happy_animaiton, 1);
    completeRound(firstTool);
    bumpMark->setVisible(false);
    setTouchEnabled(true);
}

}  // namespace sunquill::firstaid
