/*
 * Builds one round of the maze and plays its opening. `init` reads the round's number, adds the
 * lobby, the obstacles and the actors, and then sets the guide and the countdown going side by
 * side. The guide's sequence ends by turning touch on, and from there the drag code takes over the
 * sprites and the lists of blocking pieces kept here.
 */
#include "Classes/maze/phase5.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"

namespace sunquill::maze {
namespace {

constexpr const char* kBoyPicture = "character.png";

// One second each.
constexpr std::array kCountdown{"3", "2", "1", "Go"};
// Four words make 4 s. It follows the list, so the guide still waits for the last word if one is
// added.
constexpr float kCountdownSeconds = kCountdown.size();

struct Leg {
    float seconds;
    Point to;
};
// The walk takes 2.2 s, so in round 1 touch comes on 6.2 s after the start.
constexpr std::array<Leg, 5> kGuideWalk{{
    {0.5f, {732, 466}},
    {0.5f, {700, 167}},
    {0.5f, {208, 167}},
    {0.5f, {208, 376}},
    {0.2f, {135, 376}},
}};

}  // namespace

void phase5::init() {
    open({"phase5"});
    globals().touchManage = false;
    // Read first: the voice, the obstacles and the guide all depend on it.
    roundNumber = globals().keyLevelValue;

    addLobby();
    if (roundNumber == 1) playEffect("HELP THE ROOM BOY TO REACH TO THE CORRECT ROOM.mp3");
    roundObstacles = addPieces(mazeObstacles(roundNumber), kActorZ);
    addActors();
    startGuide();
    addSettingPanel();
    startCountdown();
}

void phase5::addLobby() {
    addSprite(this, "phase5_bg-ipad01.png", kWindowCentre);
    // The leaves come first, so that they slide into the wall.
    doorL = addSprite(this, "phase5_L-door.png", doorLStart);
    doorR = addSprite(this, "phase5_R-door.png", doorRStart);
    wallPieces = addPieces(mazeWalls(), 0);
    addSprite(this, "rug.png", {494, 370});
}

// Gives back those that block.
std::vector<Sprite*> phase5::addPieces(std::span<const MazePiece> pieces, int z) {
    std::vector<Sprite*> blocking;
    for (const MazePiece& piece : pieces) {
        Sprite* const sprite =
            addSprite(this, piece.picture, piece.position, {.z = z, .rotation = piece.rotation});
        if (piece.blocks) blocking.push_back(sprite);
    }
    return blocking;
}

void phase5::addActors() {
    // It is carried along with the boy at 0.8 of his size. Only round 1's obstacles are tested
    // against it; the walls are tested against the boy himself.
    boyHitBox =
        addSprite(this, kBoyPicture, MazeStart, {.z = kActorZ, .scale = 0.8f, .visible = false});
    roomBoy = addSprite(this, kBoyPicture, MazeStart, {.z = kActorZ});
    dragParticle = addParticles(this, "drag.plist", MazeStart, {.z = kParticleZ});
    // Quiet until a drag restarts it.
    dragParticle->stop();
    errorMark = addSprite(this, "error.png", MazeStart, {.z = kActorZ, .scale = 0});
    guideBoy = addSprite(this, kBoyPicture, MazeStart, {.z = kActorZ, .opacity = 150});
}

// Touch comes on after the countdown, and in round 1 only when the guide is at the door.
void phase5::startGuide() {
    std::vector<Action> steps = listOf(delay(kCountdownSeconds));
    // In later rounds he only stands over the boy, and his sequence is the wait and then touch.
    if (roundNumber <= 1) {
        for (const Leg& leg : kGuideWalk) steps.push_back(moveTo(leg.seconds, leg.to));
        steps.push_back(call(this, &phase5::moveOn));
    }
    steps.push_back(call(this, &phase5::setTouch));
    guideBoy->run(sequence(std::move(steps)));
}

// This walk runs apart from the guide's sequence, so touch comes on as it begins, not when it
// ends.
void phase5::moveOn() { leaveByDoor(guideBoy, 1.5f); }

void phase5::startCountdown() {
    float wait = 0;
    for (const char* const text : kCountdown) {
        Label* const label = addNode(this, Label::create(text, "Cars", 130), {512, 520},
                                     {.z = 30, .scale = 0, .visible = false});
        label->setColor({255, 0, 0});
        // The waits are 0, 1, 2 and 3 s. Each word grows for half a second while it fades over a
        // whole one, and is gone as the next appears.
        label->run(delay(wait++), show(), together(scaleTo(0.5f, 1, Ease::backOut), fadeOut(1)),
                   hide());
    }
    playEffect("321 go.mp3");
}

}  // namespace sunquill::maze
