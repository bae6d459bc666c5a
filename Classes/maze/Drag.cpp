// The room boy follows the finger, and goes back to the start when he bumps or is let go.

#include <algorithm>

#include "Classes/kit/Motions.h"
#include "Classes/maze/phase5.h"
#include "engine/particles/ParticleSystem.h"

namespace sunquill::maze {
namespace {

// From the finger.
constexpr Point kBoyOffset{0, 20};
constexpr Point kTrailOffset{100, 0};

constexpr float kReturnSeconds = 0.25f;
constexpr float kVoiceLockSeconds = 1.5f;

constexpr std::array kWrongVoices{"A AW NOT THAT 1 .mp3", "AWWW.mp3", "OOPS .mp3",
                                  "TRY AGAIN .mp3"};
constexpr std::array kPraiseVoices{"GOOD .mp3", "GOOD JOB .mp3", "PERFECT .mp3",
                                   "THAT'S CORRECT .mp3"};

bool meetsAny(const Node* node, const std::vector<Sprite*>& pieces) {
    return std::ranges::any_of(pieces, [node](const Node* piece) { return meets(node, piece); });
}

}  // namespace

void phase5::touchesBegan(Touches touches) {
    // Once he has gone in, his box is still a point, and a touch on that must not win again.
    if (globals().touchManage || isSolved) return;
    noteTouch(touches);
    if (!isTouched(roomBoy, touchPoint)) return;

    guideBoy->setVisible(false);
    guideBoy->stopAllActions();
    isDragging = true;
    playEffect("key tap button.mp3");
    carryBoy();
    snapDoorsShut();
}

void phase5::touchesMoved(Touches touches) {
    noteTouch(touches);
    if (!isDragging) return;
    carryBoy();
    if (isAtDoor()) {
        solveRound();
    } else if (hasBumped()) {
        wrongIndication();
    }
}

void phase5::touchesEnded(Touches /*touches*/) {
    if (!isDragging) return;
    endDrag();
    sendBoyBack();
    roomBoy->run(delay(kReturnSeconds), call(this, &phase5::setTouch));
}

void phase5::carryBoy() {
    roomBoy->setPosition(touchPoint + kBoyOffset);
    boyHitBox->setPosition(touchPoint + kBoyOffset);
    dragParticle->setPosition(touchPoint + kTrailOffset);
    dragParticle->restart();
}

bool phase5::hasBumped() const {
    return meetsAny(roomBoy, wallPieces) ||
           meetsAny(roundNumber == 1 ? boyHitBox : roomBoy, roundObstacles);
}

// However a drag ends, touch stays off until what follows has been shown.
void phase5::endDrag() {
    isDragging = false;
    dragParticle->stop();
    setTouchEnabled(false);
}

void phase5::sendBoyBack() {
    for (Sprite* const boy : {roomBoy, boyHitBox}) boy->run(moveTo(kReturnSeconds, MazeStart));
}

void phase5::wrongIndication() {
    endDrag();
    Appriciation();
    sendBoyBack();
    errorMark->setPosition(touchPoint);
    errorMark->run(scaleTo(0.25f, 1), squeeze(0.25f, 0.95f), scaleTo(0, 0),
                   call(this, &phase5::setTouch));
}

void phase5::Appriciation() { speak(kWrongVoices); }

void phase5::goodSound() { speak(kPraiseVoices); }

// Plays one of the voices, unless it would talk over the last one.
void phase5::speak(std::span<const char* const> voices) {
    if (std::exchange(isVoiceLocked, true)) return;
    scheduleOnce(&phase5::soundAction, kVoiceLockSeconds);
    playEffect(randomRow(voices));
}

}  // namespace sunquill::maze
