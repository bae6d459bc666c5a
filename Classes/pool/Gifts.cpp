// What the spray, the drink and the towel do for a child.

#include "Classes/kit/SoundAction.h"
#include "Classes/pool/Phase1.h"

namespace sunquill::pool {

namespace {

constexpr const char* kSprayAtRest = "Phase1_char_movable_tool2.png";
constexpr const char* kSpraySqueezed = "Phase1_spray-used-on.png";

constexpr float kSpraySeconds = 1.5f;
constexpr float kDrinkSeconds = 5.5f;
constexpr float kHandWait = 100;
constexpr float kWornTowelScale = 2.3f;

}  // namespace

void Phase1::giveSpray(Kid& kid) {
    enableTools(false);
    kid.kidSprayed = true;
    praiseAfter(kSpraySeconds);
    run(repeat(2, SoundAction::create("Spray.mp3", 0.5f)));
    burstAt(kid.facts->sidePoint, 1);
    kid.thank();

    sprayParticle->setScale(0.5f);
    sprayTool.dragged->setPosition(kid.facts->sidePoint);
    sprayTool.dragged->setPicture(kSpraySqueezed);
    sprayTool.dragged->run(delay(0.1f), repeat(2, animate({kSprayAtRest, kSpraySqueezed}, 0.3f)));
    scheduleOnce(&Phase1::spray_EndAction, kSpraySeconds);
}

void Phase1::spray_EndAction() {
    showHandAfter(kHandWait);
    enableTools(true);
    sprayParticle->setScale(0);
    park(sprayTool.dragged);
    sprayTool.showIcon();
}

// The other children can be given a drink while this one drinks.
void Phase1::giveDrink(Kid& kid) {
    enableOnly(drinkTool);
    // Of the two children on the left, only the later one counts as drinking.
    if (&kid == &kids[0]) kids[1].drinkingKid = false;
    if (&kid == &kids[1]) kids[0].drinkingKid = false;
    kid.drinkingKid = kid.kidDrank = true;
    praiseAfter(kDrinkSeconds);
    run(repeat(2, SoundAction::create("juice drink.mp3", 2.5f)));

    park(drinkTool.dragged);
    drinkTool.showIcon();
    kid.perform("Drink");
    scheduleOnce(kid.facts->drinkEnd, kDrinkSeconds);
}

void Phase1::endDrink(Kid& kid) {
    enableTools(true);
    burstAt(kid.facts->sidePoint);
    kid.drinkingKid = false;
    kid.thank();
    drinkTool.showIcon();
    showHandAfter(kHandWait);
}

// The design panel takes over, and its done button brings the tools back.
void Phase1::giveTowel(Kid& kid) {
    kid.cheer();
    enableTools(false);
    praiseAfter(0.2f);
    playEffect("towel put.mp3");
    burstAt(kid.facts->towelPoint);

    towelKid = &kid;
    park(towelTool.dragged);
    kid.kidTowel->setScale(kWornTowelScale);
    scheduleOnce(&Phase1::towel_ScrollEntry, kid.facts->towelPanelWait);
}

}  // namespace sunquill::pool
