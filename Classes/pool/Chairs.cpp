// The second stage: four deck chairs onto their spots.

#include "Classes/pool/Phase1.h"

namespace sunquill::pool {

struct ChairFacts {
    Point start, home;  // it goes home, not back to its start, when it is let go
    Point spot, target, burst, dropIn, landing;
    HintRoute hint;
    float hintCycleWait;  // after it has gone home
    Timer nextHint;
};

namespace {

// clang-format off
constexpr std::array<ChairFacts, 4> kChairs{{
    // start     home        spot        target      burst       dropIn      landing     hint                              wait nextHint
    {{191, 507}, {191, 507}, {78, 474},  {78, 471},  {78, 474},  {78, 530},  {78, 474},  {{189, 465}, {87, 445}, 1.5f, 1}, 4,   &Phase1::hint_chair2Action},
    {{425, 525}, {425, 525}, {315, 484}, {315, 481}, {315, 484}, {315, 550}, {315, 484}, {{426, 493}, {317, 461}, 1, 1},   4,   &Phase1::hint_chair3Action},
    {{631, 538}, {690, 535}, {569, 494}, {565, 491}, {565, 491}, {565, 550}, {568, 491}, {{688, 506}, {579, 477}, 1, 1},   3,   &Phase1::hint_chair4Action},
    {{912, 528}, {938, 519}, {826, 493}, {826, 489}, {826, 493}, {826, 550}, {826, 493}, {{933, 489}, {833, 466}, 1, 1},   4,   &Phase1::hint_chair1Action},
}};
// clang-format on

// It is the finger that counts, not the chair's picture.
constexpr Size kTargetSize{100, 100};

}  // namespace

void Phase1::addChairSpots() {
    for (Chair& chair : chairs) {
        chair.chairSpot = addSprite(this, "Phase1_chair-hint.png", {3000, 300}, {.scale = 0});
    }
}

void Phase1::addChairs() {
    for (std::size_t i = 0; i < chairs.size(); ++i) {
        Chair& chair = chairs[i];
        chair.facts = &kChairs[i];
        chair.sprite = addSprite(this, "Phase1_chair.png", chair.facts->start, {.scale = 1.1f});
        chair.dragged = addParked(this, "Phase1_move_chair.png");
        chair.enabled = false;
    }
}

// Starts once both the bin and the basket are full.
void Phase1::chair_Action() {
    if (!towelStageDone || !garbageStageDone) return;
    garbageStageDone = false;
    playEffect("PUT THE OBJECTS IN THE CORRECT PLACE .mp3");
    hintLayer->HideHint();
    unschedule(&Phase1::hint_Action);
    restartChairHints(0.1f);
    for (Chair& chair : chairs) {
        chair.enabled = true;
        chair.chairSpot->setScale(1);
        chair.chairSpot->run(moveTo(0.7f, chair.facts->spot));
    }
}

// There is only ever one cycle: two would cut each other's hints short.
void Phase1::restartChairHints(float wait) {
    for (const ChairFacts& facts : kChairs) unschedule(facts.nextHint);
    scheduleOnce(&Phase1::hint_chair1Action, wait);
}

// One step of a cycle that goes round the chairs without end.
void Phase1::hintChair(const Chair& chair) {
    hintLayer->HideHint();
    if (chair.chairSpot->scaleX() > 0) hintLayer->OneWayHintAnimation(chair.facts->hint);
    scheduleOnce(chair.facts->nextHint, 3);
}

bool Phase1::pickUpChair() {
    if (!pickUp(chairs, touchPoint)) return false;
    hintLayer->HideHint();
    return true;
}

bool Phase1::dragChair() {
    Chair* const chair = heldOne(chairs);
    if (!chair) return false;
    carry(chair->lift(), {0, 50});
    if (Rect::around(chair->facts->target, kTargetSize).contains(touchPoint)) placeChair(*chair);
    return true;
}

void Phase1::placeChair(Chair& chair) {
    praiseAfter(0.2f);
    playEffect("object put in shadow.mp3");
    restartChairHints(1.5f);
    burstAt(chair.facts->burst);
    chair.deliver();
    showAt(chair.sprite, chair.facts->dropIn);
    chair.sprite->run(jump(0.5f, 15), place(chair.facts->landing));
    chair.chairSpot->run(delay(1), scaleTo(0, 0));
}

bool Phase1::releaseChair() {
    Chair* const chair = heldOne(chairs);
    if (!chair) return false;
    hintLayer->OneWayHintAnimation(chair->facts->hint);
    restartChairHints(chair->facts->hintCycleWait);
    chair->putBack(chair->facts->home);
    return true;
}

bool Phase1::finishChairs() {
    if (chairStageDone || !allDelivered(chairs)) return false;
    chairStageDone = true;
    startUmbrellas();
    return true;
}

}  // namespace sunquill::pool
