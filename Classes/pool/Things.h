#pragma once

#include "Classes/kit/Looks.h"
#include "Classes/pool/Draggable.h"

// What the pool area remembers of each thing. What never changes is in the thing's `facts`: a row
// of a table in the source file of its stage.
namespace sunquill::pool {

class Phase1;

using Timer = void (Phase1::*)();

struct ContainerFacts;
struct LitterFacts;
struct ChairFacts;
struct UmbrellaFacts;
struct ToyFacts;
struct ToolFacts;

// The basket or the dustbin. It has two halves, so that things can drop in between them.
struct Container {
    const ContainerFacts* facts = nullptr;
    Sprite* back = nullptr;
    Sprite* front = nullptr;
    Sprite* target = nullptr;  // invisible
    bool sentAway = false;
};

// A towel or a piece of garbage.
struct Litter : Draggable {
    const LitterFacts* facts = nullptr;
    Container* container = nullptr;
    Sprite* containerCopy = nullptr;  // drops into the container in its stead

    // Neither delivered, nor carried as another picture.
    bool isLying() const { return sprite->scaleX() > 0; }
};

struct Chair : Draggable {
    const ChairFacts* facts = nullptr;
    Sprite* chairSpot = nullptr;
};

enum class UmbrellaTapState {
    closed = 0,
    tappedOnce = 1,
    tappedTwice = 2,
    open = 20,
    settled = 50
};

struct Umbrella {
    const UmbrellaFacts* facts = nullptr;
    Sprite* umbrellaShadow = nullptr;
    Sprite* sprite = nullptr;
    Sprite* umbrellaArrow = nullptr;
    UmbrellaTapState umbrellaTapState = UmbrellaTapState::closed;
    int chosenDesign = 0;
};

struct Toy : Draggable {
    const ToyFacts* facts = nullptr;
    Sprite* toyHint = nullptr;  // its ghost, where it belongs
    Sprite* placedToy = nullptr;
};

struct KidFacts {
    const char* skeleton;
    const char* firstAnimation;
    const char* happySound;
    Point start, place;
    Point sidePoint;  // where the spray stands, and the bursts of the spray and the drink are
    Point towelPoint, towelLanding;
    Point drinkArrow, bodyArrow;
    float towelPanelWait;
    Timer drinkEnd;
};

struct Kid {
    const KidFacts* facts = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    Sprite* kidTowel = nullptr;
    Sprite* drinkArrow = nullptr;
    Sprite* bodyArrow = nullptr;  // for the spray and the towel
    bool kidSprayed = false;
    bool kidDrank = false;
    bool kidHasTowel = false;  // with a design that the player chose
    bool drinkingKid = false;

    // Drops whatever it is doing, and plays this instead.
    void perform(const char* animation, Play play = Play::once) const;
    void cheer() const;
    // Cheers if it wears a towel, and claps otherwise.
    void thank() const;
};

// The spray, the drink or the towel. Its `sprite` is its icon in the tool panel.
struct Tool : Draggable {
    const ToolFacts* facts = nullptr;

    void showIcon() const;
};

}  // namespace sunquill::pool
