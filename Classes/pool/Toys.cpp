// The fourth stage: a swim ring and a duck into the water, and a ball onto the deck.

#include "Classes/kit/Motions.h"
#include "Classes/pool/Phase1.h"

namespace sunquill::pool {

// Runs the toy stage from a table with one row for each toy. toy_Action bounces the panel pictures
// and the hints in, and the pick-up, drag and release steps then follow the finger, returning
// false when no toy is concerned. A toy is placed during the drag, as soon as it meets its target.
// finishToys calls the children once all toys are delivered.
struct ToyFacts {
    enum class Finish { splash, burst };

    // The placed picture appears at place and ends its hop at rest. They differ in the third row
    // alone, where the toy drops from 442 to 420.
    Point home, targetCorner, place, rest;
    // Functions and not finished actions, so that the table can be constexpr and each picture gets
    // a new motion.
    Action (*hintMotion)();
    Action (*placedMotion)();
    Finish finish;
    Point finishPoint;
};

namespace {

using Finish = ToyFacts::Finish;

// The loop ends upright at {312, 286}, the toy's own place, so that it repeats without a jump. Its
// points are absolute, which ties it to the first row.
Action rocking() {
    return forever(rotateTo(0.5f, 6), moveTo(0.7f, {335, 294}), rotateTo(0.5f, -6),
                   moveTo(0.7f, {312, 286}), rotateTo(0.5f, 0));
}
Action paddling() { return shuttle(0.7f, {690, 302}, {680, 302}); }
Action drifting() { return shuttle(1, {690, 302}, {680, 302}); }
Action bouncing() { return forever(delay(0.9f), jump(0.7f, 10, 2)); }

// clang-format off
constexpr std::array<ToyFacts, 3> kToys{{
    // home      target      place       rest        hint      placed    finish          finishPoint
    {{531, 118}, {328, 237}, {312, 286}, {312, 286}, rocking,  rocking,  Finish::splash, {312, 286}},
    {{319, 85},  {688, 323}, {680, 302}, {680, 302}, paddling, drifting, Finish::splash, {688, 323}},
    {{756, 103}, {530, 371}, {438, 442}, {438, 420}, bouncing, bouncing, Finish::burst,  {435, 426}},
}};
// clang-format on

constexpr Point kOffStage{-300, 219};
constexpr Size kTargetSize{30, 30};

void bounceIn(Sprite* sprite, Point to) {
    showAt(sprite, kOffStage);
    sprite->run(moveTo(0.5f, to, Ease::bounceOut));
}

}  // namespace

void Phase1::addToys() {
    for (std::size_t i = 0; i < panelToys.size(); ++i) {
        Toy& toy = panelToys[i];
        // The pictures are numbered from 1 and the array from 0.
        const int number = static_cast<int>(i) + 1;
        toy.facts = &kToys[i];
        toy.toyHint = addParked(this, format("Phase1_toy0%d-hint.png", number));
        toy.sprite = addParked(this, format("Phase1_pannel_toy0%d.png", number));
        toy.dragged = addParked(this, format("Phase1_movable_toy0%d.png", number));
        toy.placedToy = addParked(this, format("Phase1_use_toy0%d.png", number));
    }
}

void Phase1::toy_Action() {
    // The last design panel may still be open, since the umbrella stage does not wait for a design
    // to be chosen.
    scroll_Exit();
    for (Umbrella& umbrella : umbrellas) umbrella.umbrellaTapState = UmbrellaTapState::settled;
    playEffect("PUT THE OBJECTS IN THE CORRECT PLACE .mp3");
    for (const Toy& toy : panelToys) {
        bounceIn(toy.sprite, toy.facts->home);
        bounceIn(toy.toyHint, toy.facts->place);
        toy.toyHint->run(toy.facts->hintMotion());
    }
}

bool Phase1::pickUpToy() { return pickUp(panelToys, touchPoint) != nullptr; }

bool Phase1::dragToy() {
    Toy* const toy = heldOne(panelToys);
    if (!toy) return false;
    carry(toy->lift(), {0, 35});
    // Tested on every move, so the toy goes into place without the finger being lifted.
    if (meets(toy->dragged, Rect::at(toy->facts->targetCorner, kTargetSize))) placeToy(*toy);
    return true;
}

void Phase1::placeToy(Toy& toy) {
    const ToyFacts& facts = *toy.facts;
    praiseAfter(0.2f);
    playEffect("object put in shadow.mp3");
    toy.deliver();
    // The hint's motion never ends by itself, and its moves to absolute points could bring the
    // parked picture back into view.
    toy.toyHint->stopAllActions();
    park(toy.toyHint);
    showAt(toy.placedToy, facts.place);
    toy.placedToy->run(jump(0.5f, 15), place(facts.rest));
    // Runs beside the hop. The third toy's motion first waits 0.9 seconds, by which time the hop
    // of 0.5 seconds has left it at rest.
    toy.placedToy->run(facts.placedMotion());
    if (facts.finish == Finish::splash) {
        addParticles(this, "Phase2_WaterSplash2.plist", facts.finishPoint);
    } else {
        burstAt(facts.finishPoint);
    }
}

bool Phase1::releaseToy() {
    Toy* const toy = heldOne(panelToys);
    if (!toy) return false;
    toy->putBack(toy->facts->home);
    return true;
}

bool Phase1::finishToys() {
    // Without the check of kidsArrived this step would claim every later lift, and releaseTool,
    // which comes after it, would never get its turn.
    if (kidsArrived || !allDelivered(panelToys)) return false;
    startKids();
    return true;
}

}  // namespace sunquill::pool
