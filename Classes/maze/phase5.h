#pragma once

#include <span>
#include <vector>

#include "Classes/kit/LevelScene.h"
#include "Classes/maze/MazeRounds.h"

namespace sunquill::maze {

// Level 5: the room boy is dragged across the lobby, past whatever stands in it, to the door.
// One scene is one round; `keyLevelValue` carries the round's number to the next.
class phase5 : public Level<phase5> {
public:
    void init();

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    static constexpr int kActorZ = 1;
    static constexpr int kParticleZ = 100;

    // phase5.cpp: building a round, and its opening.
    void addLobby();
    void addActors();
    std::vector<Sprite*> addPieces(std::span<const MazePiece> pieces, int z);
    void startGuide();
    void moveOn();  // the guide has shown the way, and leaves by the door
    void startCountdown();
    void setTouch() { setTouchEnabled(true); }

    // Drag.cpp: the drag and its failures.
    void carryBoy();
    bool hasBumped() const;
    void endDrag();
    void sendBoyBack();
    void wrongIndication();  // he has bumped into something
    void Appriciation();     // says that it went wrong
    void goodSound();
    void speak(std::span<const char* const> voices);
    void soundAction() { isVoiceLocked = false; }

    // Door.cpp: the door, and what follows when he reaches it.
    bool isAtDoor() const;
    void moveDoors();  // opens them
    void doorClose();
    void slideDoors(float apart);
    void snapDoorsShut();
    void leaveByDoor(Sprite* walker, float seconds);
    void solveRound();
    void Particle();        // the burst at the door
    void phase_Complete();  // the large burst
    void Transition();      // to the next round

    int roundNumber = 0;
    bool isSolved = false;
    bool isDragging = false;
    bool isVoiceLocked = false;  // a voice has only just started

    // Of these two, only the pieces that block.
    std::vector<Sprite*> wallPieces;
    std::vector<Sprite*> roundObstacles;

    Sprite* doorL = nullptr;  // the upper leaf
    Sprite* doorR = nullptr;  // the lower leaf
    Sprite* roomBoy = nullptr;
    Sprite* boyHitBox = nullptr;  // smaller than he is, for the turned chairs of round 1
    Sprite* guideBoy = nullptr;   // his translucent double, who shows the way in round 1
    Sprite* errorMark = nullptr;
    ParticleSystem* dragParticle = nullptr;

    static constexpr Point doorLStart{54, 436};
    static constexpr Point doorRStart{52, 370};
};

}  // namespace sunquill::maze
