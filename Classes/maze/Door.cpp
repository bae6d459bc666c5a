// The door, and what follows when the room boy reaches it.

#include "Classes/maze/phase5.h"

namespace sunquill::maze {
namespace {

constexpr float kLeafTravel = 60;
constexpr float kLeafSeconds = 0.25f;

constexpr Point kDoorstep{138, 389};
constexpr Point kInsideDoor{80, 389};
constexpr Point kDoorBurst{55, 389};

constexpr float kWalkInSeconds = 1;
constexpr float kNextRoundWait = 4;

// It starts at the leaf's centre, and so stands out from the wall: he meets it first.
Rect reachOf(const Sprite* leaf) { return Rect::at(leaf->position(), leaf->size()); }

}  // namespace

// Either leaf will do. Their boxes are read where the leaves stand now, so sliding them moves the
// area that counts.
bool phase5::isAtDoor() const {
    return meets(roomBoy, reachOf(doorL)) || meets(roomBoy, reachOf(doorR));
}

void phase5::moveDoors() { slideDoors(kLeafTravel); }

void phase5::doorClose() { slideDoors(-kLeafTravel); }

// The goals are reckoned from where the leaves are now, so an opening and a closing cancel out
// only if the first has finished. From their starts, 60 takes the upper leaf from 436 to 496 and
// the lower from 370 to 310.
void phase5::slideDoors(float apart) {
    doorL->run(moveTo(kLeafSeconds, doorL->position() + Point{0, apart}));
    doorR->run(moveTo(kLeafSeconds, doorR->position() - Point{0, apart}));
    playEffect("sliding door close.mp3");
}

// A drag may begin while the guide is still leaving, and stopping him also drops his call to
// `doorClose`. Fixed positions undo a half-finished slide.
void phase5::snapDoorsShut() {
    doorL->stopAllActions();
    doorR->stopAllActions();
    doorL->setPosition(doorLStart);
    doorR->setPosition(doorRStart);
}

void phase5::leaveByDoor(Sprite* walker, float seconds) {
    moveDoors();
    walker->setPosition(kDoorstep);
    // He shrinks to nothing before the leaves close behind him.
    walker->run(moveTo(seconds, kInsideDoor), scaleTo(0, 0), call(this, &phase5::doorClose));
}

void phase5::solveRound() {
    isSolved = true;
    endDrag();
    leaveByDoor(roomBoy, kWalkInSeconds);
    run(delay(kWalkInSeconds), call(this, &phase5::Particle));
    if (roundNumber >= kLastMazeRound) {
        pulseNextLevelItem();
    } else {
        // Raised before the reload, since the new scene reads its round from here.
        ++globals().keyLevelValue;
        run(delay(kNextRoundWait), call(this, &phase5::Transition));
    }
    goodSound();
}

void phase5::Particle() {
    addBurst(this, "New_Event_Complete.plist", kDoorBurst, kParticleZ);
    // Touch is back on, but `isSolved` keeps him from being picked up again.
    setTouch();
    scheduleOnce(&phase5::phase_Complete, 1);
}

void phase5::phase_Complete() { addLevelBurst(this, kWindowCentre, kParticleZ); }

void phase5::Transition() { reload(&scene, 1); }

}  // namespace sunquill::maze
