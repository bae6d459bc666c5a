// The first stage: four towels into the basket and five pieces of garbage into the dustbin.

#include "Classes/kit/Motions.h"
#include "Classes/pool/Phase1.h"

namespace sunquill::pool {

// What is fixed about one towel or piece of garbage. Its `Litter` points here, and holds what
// changes.
struct LitterFacts {
    // What follows when the piece is let go in the wrong place.
    enum class Reminder { pulse, pulseAndHint, hintAtOnce };

    Point home;
    int turn;  // its place in the order of the hints, and in the ripple of the waiting pulse
    HintRoute hint;
    Reminder reminder = Reminder::pulseAndHint;
    const char* draggedPicture = nullptr;  // unless it is carried as it lies
};

// Describes the basket or the dustbin, so that the same functions can serve both. The container is
// drawn as two halves, with the litter between them.
struct ContainerFacts {
    const char* backPicture;
    const char* frontPicture;
    // A pattern whose number counts from 1, in the order of `litter`.
    const char* litterPictures;
    const char* deliverySound;
    Point backStart, frontStart, backHome, frontHome, exit;
    Point target, burst;
    Point mouth, bottom;  // where a delivered piece hops, and where it spins away
    // Needs a row for each piece that `addContainer` is given, as the two are matched by index.
    std::span<const LitterFacts> litter;
};

namespace {

using Reminder = LitterFacts::Reminder;

// clang-format off
constexpr std::array<LitterFacts, 4> kTowels{{
    // home      turn hint                       reminder
    {{908, 561}, 5,   {{933, 538}, {729, 172}}},
    {{631, 569}, 7,   {{679, 554}, {729, 172}}},
    {{408, 559}, 8,   {{409, 560}, {736, 178}},  Reminder::hintAtOnce},
    {{196, 503}, 6,   {{208, 499}, {729, 172}}},
}};

// The turns run on across both tables: garbage has 0 to 4 and towels 5 to 8, so the hints go
// through the garbage first. The last row here has turn 0 and is hinted at before the others.
constexpr std::array<LitterFacts, 5> kGarbage{{
    // home      turn hint                         reminder                draggedPicture
    {{892, 356}, 1,   {{829, 338}, {254, 209}},    Reminder::pulse},
    {{479, 422}, 2,   {{480, 415}, {256, 203}},    Reminder::pulseAndHint, "Phase1_move_garbage02.png"},
    {{772, 494}, 3,   {{765, 472}, {254, 209}, 2}, Reminder::pulseAndHint, "Phase1_move_garbage03.png"},
    {{61, 436},  4,   {{81, 422}, {258, 194}},     Reminder::hintAtOnce,   "Phase1_move_garbage04.png"},
    {{528, 159}, 0,   {{500, 155}, {254, 209}},    Reminder::pulseAndHint, "Phase1_move_garbage05.png"},
}};

constexpr ContainerFacts kBasket{
    .backPicture = "Phase1_basket-back.png", .frontPicture = "Phase1_basket-front.png",
    .litterPictures = "Phase1_towel0%d.png", .deliverySound = "towel put in bucket.mp3",
    .backStart = {1600, 202}, .frontStart = {1600, 200},
    .backHome = {732, 133}, .frontHome = {732, 131}, .exit = {2000, 202},
    .target = {729, 205}, .burst = {729, 197}, .mouth = {729, 230}, .bottom = {729, 140},
    .litter = kTowels,
};

constexpr ContainerFacts kDustbin{
    .backPicture = "Phase1_dustbean-back.png", .frontPicture = "Phase1_dustbean-front.png",
    .litterPictures = "Phase1_garbage0%d.png", .deliverySound = "dust put in dustbin.mp3",
    .backStart = {-100, 216}, .frontStart = {-100, 215},
    .backHome = {257, 135}, .frontHome = {257, 135}, .exit = {-300, 216},
    .target = {254, 210}, .burst = {254, 201}, .mouth = {254, 225}, .bottom = {254, 201},
    .litter = kGarbage,
};
// clang-format on

// The hand opens the level by showing one piece of garbage, and then one towel.
constexpr std::size_t kShownGarbage = 3;
// Rows count from 0, so this is the third towel, and the garbage above is the fourth piece.
constexpr std::size_t kShownTowel = 2;

// In seconds. The pulse sets off the longer wait itself, so a hint that follows it comes 25 s
// after the piece was let go.
constexpr float kPulseWait = 5;
constexpr float kHintWait = 20;

// Both halves get the same action, and so move as one container.
void runOnHalves(const Container& container, const Action& action) {
    container.back->run(action);
    container.front->run(action);
}

void straighten(const Container& container) {
    container.back->setRotation(0);
    container.front->setRotation(0);
}

// Ends a wiggle, or the slide-in, which would otherwise leave the container off the screen.
void bringToRest(const Container& container) {
    container.back->stopAllActions();
    container.front->stopAllActions();
    container.back->setPosition(container.facts->backHome);
    container.front->setPosition(container.facts->frontHome);
    straighten(container);
}

// A container that is still sliding in or wiggling is left alone, since a second action would mix
// with the first and could spoil its resting place.
void wiggle(const Container& container) {
    if (container.back->hasActions() || container.front->hasActions()) return;
    // A rock takes 0.3 s, so a jump and two rocks take 0.8 s, and the whole wiggle 1.6 s.
    const Action rock = sequence(rotateTo(0.1f, -4), rotateTo(0.1f, 4), rotateTo(0.1f, 0));
    runOnHalves(container, repeat(2, jump(0.2f, 15), repeat(2, rock)));
}

}  // namespace

void Phase1::addCleanUp() {
    addContainer(basket, kBasket, poolTowels);
    addContainer(dustbin, kDustbin, garbage);
    // The first half of the opening; `deliverLitter` shows the towel once this piece is in.
    hintLayer->OneWayHintAnimation(kGarbage[kShownGarbage].hint);
}

// The order of adding is the order of drawing: back, litter, front. A delivered piece therefore
// drops in behind the front half. Pointers to `container` and `facts` are kept, so both must
// outlive the pieces.
void Phase1::addContainer(Container& container, const ContainerFacts& facts,
                          std::span<Litter> pieces) {
    const auto addHalf = [this](const char* picture, Point start, Point home) {
        Sprite* const half = addSprite(this, picture, start);
        // Each half is in place 2 s after the start.
        half->run(delay(1.5f), moveTo(0.5f, home, Ease::bounceOut));
        return half;
    };
    container.facts = &facts;
    container.back = addHalf(facts.backPicture, facts.backStart, facts.backHome);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Litter& piece = pieces[i];
        const LitterFacts& row = facts.litter[i];
        const std::string picture = format(facts.litterPictures, static_cast<int>(i) + 1);
        piece.facts = &row;
        piece.container = &container;
        piece.sprite = addSprite(this, picture, row.home);
        // Without a picture of its own for the drag, `dragged` and `sprite` are the same node.
        piece.dragged = row.draggedPicture ? addParked(this, row.draggedPicture) : piece.sprite;
        // Waits at the mouth, shrunk to nothing, until its piece is delivered.
        piece.containerCopy = addSprite(this, picture, facts.mouth, {.scale = 0});
    }
    container.front = addHalf(facts.frontPicture, facts.frontStart, facts.frontHome);
    // Never seen; its box is what a dragged piece has to meet.
    container.target = addSprite(this, "Round_Indication.png", facts.target, {.visible = false});
}

bool Phase1::pickUpLitter() {
    const Litter* const piece = pickUp(allLitter, touchPoint);
    if (!piece) return false;
    // Ends the waiting pulse on all the pieces, the picked one too. A piece still dropping into
    // its container is not disturbed, because that is played by its copy.
    for (const Litter& other : allLitter) other.sprite->stopAllActions();
    hintLayer->HideHint();
    if (piece->container == &basket) {
        basket_Effect();
    } else {
        dustbin_Effect();
    }
    return true;
}

void Phase1::basket_Effect() { wiggle(basket); }

void Phase1::dustbin_Effect() { wiggle(dustbin); }

bool Phase1::dragLitter() {
    Litter* const piece = heldOne(allLitter);
    if (!piece) return false;
    carry(piece->lift(), {0, 50});
    // Meeting the target is enough: the piece is delivered during the drag, without waiting for
    // the finger to lift.
    if (meets(piece->dragged, piece->container->target)) deliverLitter(*piece);
    return true;
}

void Phase1::deliverLitter(Litter& piece) {
    const ContainerFacts& container = *piece.container->facts;
    praiseAfter(0.2f);
    playEffect(container.deliverySound);
    burstAt(container.burst);
    piece.deliver();
    // Picking the piece up started a wiggle, so the container is set straight before the copy hops
    // in.
    bringToRest(*piece.container);
    piece.containerCopy->setScale(1);
    // After the hop, the copy is put at the bottom at once, and there turns ten times while it
    // shrinks away. It is gone after 1.2 s.
    piece.containerCopy->run(
        jump(0.5f, 100), together(rotateTo(0.7f, 3600), scaleTo(0.7f, 0), place(container.bottom)));

    // The piece shown at the start passes the hand on to the shown towel, unless that is already
    // in. The others start the wait for the pulse instead.
    if (&piece != &garbage[kShownGarbage]) {
        scheduleOnce(&Phase1::idle_ObjectEffect, kPulseWait);
    } else if (!poolTowels[kShownTowel].delivered) {
        hintLayer->OneWayHintAnimation(kTowels[kShownTowel].hint);
    }
}

bool Phase1::releaseLitter() {
    Litter* const piece = heldOne(allLitter);
    if (!piece) return false;
    straighten(*piece->container);
    piece->putBack(piece->facts->home);
    // `pulseAndHint` falls through, and so starts both timers; `hintAtOnce` starts neither.
    switch (piece->facts->reminder) {
        case Reminder::hintAtOnce: hintLayer->OneWayHintAnimation(piece->facts->hint); break;
        case Reminder::pulseAndHint: scheduleOnce(&Phase1::hint_Action, kHintWait); [[fallthrough]];
        case Reminder::pulse: scheduleOnce(&Phase1::idle_ObjectEffect, kPulseWait); break;
    }
    return true;
}

void Phase1::idle_ObjectEffect() {
    for (const Litter& piece : allLitter) {
        if (!piece.isLying()) continue;
        // Turn 0 waits 0.3 s and turn 8 waits 0.7 s. The wait is inside the loop, so the ripple
        // spreads further with each round.
        const float wait = 0.3f + 0.05f * static_cast<float>(piece.facts->turn);
        // A pulse left from an earlier call is ended first, or the two would run together.
        piece.sprite->stopAllActions();
        piece.sprite->run(forever(delay(wait), squeeze(0.5f, 0.85f)));
    }
    scheduleOnce(&Phase1::hint_Action, kHintWait);
}

void Phase1::hint_Action() {
    // False sorts before true, so pieces still lying come first, and among them the lowest turn
    // wins. With turns 0 and 1 delivered, the piece with turn 2 is chosen.
    const Litter& next = *std::ranges::min_element(allLitter, {}, [](const Litter& piece) {
        return std::pair{!piece.isLying(), piece.facts->turn};
    });
    // If even the first in order is not lying, none is, and there is nothing to point at.
    if (next.isLying()) {
        hintLayer->OneWayHintAnimation(next.facts->hint);
    } else {
        hintLayer->HideHint();
    }
}

// True just once, when the last towel is in. `chair_Action` waits for this flag and the garbage's.
bool Phase1::finishTowels() {
    if (!sendAwayIfFull(basket, poolTowels)) return false;
    towelStageDone = true;
    return true;
}

bool Phase1::finishGarbage() {
    if (!sendAwayIfFull(dustbin, garbage)) return false;
    garbageStageDone = true;
    return true;
}

// `sentAway` lets this succeed once for each container, however often it is asked.
bool Phase1::sendAwayIfFull(Container& container, std::span<const Litter> pieces) {
    if (container.sentAway || !allDelivered(pieces)) return false;
    container.sentAway = true;
    // Both containers ask for this. It does nothing while the other is unfilled, and it clears
    // `garbageStageDone` when it starts the chairs, so a second call cannot start them again.
    scheduleOnce(&Phase1::chair_Action, 4);
    playLater(1.5f, "dustbin & bucket come in-out.mp3", 1.5f);
    // The wait outlasts the last piece's drop of 1.2 s. The container is away after 2.2 s, before
    // the chairs' turn at 4 s.
    runOnHalves(container, sequence(delay(1.5f), moveTo(0.7f, container.facts->exit)));
    return true;
}

}  // namespace sunquill::pool
