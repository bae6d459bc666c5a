// Three bags go onto the trolley.

#include <algorithm>
#include <utility>

#include "Classes/checkin/Desk.h"
#include "Classes/checkin/Phase_6.h"
#include "Classes/kit/Search.h"

namespace sunquill::checkin {

// The fixed facts of one bag. A Bag points at its row of kBags, which lasts as long as the
// program.
struct BagFacts {
    const char* picture;
    Point floor;
    const char* bone;  // that carries it, if one does
    Point boneOffset;
    Point hintHigh;  // the hint hand bobs between these two
    Point hintLow;
    Point onTrolley;
    int zOnTrolley;
    float rotationOnTrolley;
};

namespace {

// clang-format off
constexpr std::array<BagFacts, 3> kBags{{
    // picture            floor       bone       boneOffset  hintHigh    hintLow     onTrolley   z  rotation
    {"phase_6_bag01.png", {345, 490}, nullptr,   {},         {334, 590}, {334, 572}, {905, 525}, 1, 90},
    {"phase_6_bag02.png", {425, 450}, "L_Hand3", {-15, -75}, {430, 540}, {430, 520}, {892, 574}, 2, 0},
    {"phase_6_bag03.png", {590, 445}, "R_Hand3", {1, -75},   {577, 540}, {577, 520}, {860, 488}, 3, 0},
}};
// clang-format on

}  // namespace

void Phase_6::addFloorBags() {
    std::ranges::transform(kBags, bags.begin(), [this](const BagFacts& facts) {
        // The bags start at the mirrored x, so the first slides from -345 to 345, in the same time
        // as the guest's own arrival. A bag with a bone has its floor sprite hidden, because the
        // copy in the hand is the one on show.
        Sprite* const sprite = addSprite(this, facts.picture, {-facts.floor.x, facts.floor.y},
                                         {.visible = !facts.bone});
        sprite->run(moveTo(kArrivalSeconds, facts.floor, Ease::backInOut));
        return Bag{.facts = &facts, .floorBag = sprite};
    });
}

void Phase_6::addHandBags() {
    for (Bag& bag : bags) {
        const BagFacts& facts = *bag.facts;
        // The first bag has no bone and gets no handBag, which is why later code tests for one.
        if (facts.bone) bag.handBag = addToHand(facts.picture, facts.bone, facts.boneOffset, 0);
    }
}

void Phase_6::addBagHands() {
    for (Bag& bag : bags) {
        bag.bagHand = addSprite(this, "General_Indication Hand.png", bag.facts->hintHigh,
                                {.z = 10, .scale = 0.4f, .rotation = 250, .visible = false});
    }
}

void Phase_6::next_sound() {
    TouchEnable();
    playEffect("PLACE THE LUGGAGE ON THE TRAULY .mp3");
    for (const Bag& bag : bags) {
        bag.bagHand->setVisible(true);
        bag.bagHand->run(delay(1.5f), forever(moveTo(0.8f, bag.facts->hintLow),
                                              moveTo(0.8f, bag.facts->hintHigh), delay(0.2f)));
    }
}

void Phase_6::pickUpBag() {
    // A bag in the hand is tested in the skeleton's space and one on the floor in the scene's,
    // hence the two forms of the touch.
    const Point touchInGuest = guestSkeleton->toLocal(toWorld(touchPoint));
    Bag* const bag = firstOf(bags, [&](const Bag& each) {
        if (each.loaded) return false;
        return each.handBag ? isTouched(each.handBag, touchInGuest)
                            : isTouched(each.floorBag, touchPoint) && !each.floorBag->hasActions();
    });
    if (!bag) return;

    bagDrag = bag;
    // The copy in the hand is pinned to a bone and cannot follow the finger, so the floor sprite
    // takes its place for the drag.
    if (bag->handBag) bag->handBag->setVisible(false);
    bag->floorBag->setVisible(true);
    bag->floorBag->setZOrder(kHeldZ);
    bag->bagHand->setVisible(false);
    arrowSprite->setVisible(true);
    playEffect("tap button in open passport window.mp3");
}

void Phase_6::dragBag() {
    carry(bagDrag->floorBag, kAboveFinger);
    bagDrag->floorBag->setZOrder(15);
    // The bag is loaded as soon as it meets the trolley, without waiting for the finger to lift.
    // letGoOfBag clears bagDrag first, so the drag is over before the bag jumps.
    if (meets(bagDrag->floorBag, trolleyFront)) loadBag(letGoOfBag());
}

Phase_6::Bag& Phase_6::letGoOfBag() {
    settingPanel->ShowSettingPanel();
    arrowSprite->setVisible(false);
    // Call this during a drag only, as bagDrag is dereferenced unchecked.
    return *std::exchange(bagDrag, nullptr);
}

void Phase_6::loadBag(Bag& bag) {
    const BagFacts& facts = *bag.facts;
    bag.loaded = true;
    bag.floorBag->setRotation(facts.rotationOnTrolley);
    // These z values, 1 to 3, are below the 5 of trolleyFront, so the bags stand inside the
    // trolley.
    bag.floorBag->setZOrder(facts.zOnTrolley);
    bag.floorBag->run(jumpTo(0.5f, facts.onTrolley, 100));
    glance("Lookaround_Right");
    burstAt(facts.onTrolley);
    playEffect("beg put ib trolly.mp3");
    // loaded was set above, so the third bag brings the count to 3 and is the one that offers the
    // passport.
    if (bagsLoaded() == std::ssize(bags)) offerPassport();
}

void Phase_6::releaseBag() {
    const Bag& bag = letGoOfBag();
    // Once a bag is on the trolley, the child has understood.
    if (bagsLoaded() == 0) bag.bagHand->setVisible(true);
    // The bag is back in the hand at once, while its floor sprite slides home unseen, ready for
    // the next try.
    if (bag.handBag) {
        bag.handBag->setVisible(true);
        bag.floorBag->setVisible(false);
    }
    bag.floorBag->setZOrder(0);
    bag.floorBag->run(moveTo(0.2f, bag.facts->floor));
}

void Phase_6::wheelLuggageAway() {
    const auto wheelAway = [](Node* node, Point from) { node->run(moveTo(2, {kExitX, from.y})); };
    wheelAway(trolleyBack, kTrolley);
    wheelAway(trolleyFront, kTrolley);
    for (const Bag& bag : bags) wheelAway(bag.floorBag, bag.facts->onTrolley);
}

}  // namespace sunquill::checkin
