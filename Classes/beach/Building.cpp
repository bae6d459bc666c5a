// The beach, the child, and everything that the child may come to wear.

#include "Classes/beach/Phase4.h"
#include "Classes/kit/Looks.h"
#include "Classes/kit/Pointers.h"
#include "Classes/kit/Sky.h"
#include "engine/particles/ParticleSystem.h"

namespace sunquill::beach {
namespace {

constexpr std::array<ButterflyFlight, 3> kButterflies{{
    {Butterfly::orange, {220, 673}, {334, 703}},
    {Butterfly::pinkBlue, {224, 707}, {269, 722}},
    {.kind = Butterfly::orangeBlue,
     .start = {325, 715},
     .turn = {303, 715},
     .startsMirrored = true},
}};

// The bounce has to be worked out from the rotation: at 0 an arrow bobs from {500, 402} down to
// {500, 395}, at 45 from {626, 385} to {619, 378}, and at 180 it goes up by 7. A row whose
// rotation changes needs a new bounce too.
struct ArrowFacts {
    Point position;
    float rotation;
    Point bounce;
};

// In the order of `Phase4::Arrow`.
constexpr std::array<ArrowFacts, 13> kArrows{{
    {{500, 402}, 0, {500, 395}},
    {{502, 686}, 0, {502, 679}},
    {{626, 385}, 45, {619, 378}},
    {{521, 419}, 45, {514, 412}},
    {{299, 365}, 180, {299, 372}},
    {{500, 402}, 0, {500, 395}},
    {{521, 419}, 45, {514, 412}},
    {{412, 509}, -45, {419, 502}},
    {{500, 588}, 0, {500, 581}},
    {{499, 214}, 0, {499, 207}},
    {{500, 402}, 0, {500, 395}},
    {{410, 422}, 0, {410, 415}},
    {{776, 497}, 0, {776, 490}},
}};

// Things pinned without this order, such as the near side of a tube, stay in front of the child.
constexpr int kBehindChild = -1;

}  // namespace

void Phase4::addBeach() {
    addSprite(this, "Ph4_bg-ipad.png", kWindowCentre);
    if (isFirstChild()) {
        for (const ButterflyFlight& flight : kButterflies) addButterfly(this, flight, 0.09f, 90);
    }
    addSprite(this, "Ph4_carpet.png", {497, 173});
}

void Phase4::addChildFigure() {
    // The child starts beyond the shelf panel at x 1025 and has arrived within 0.9 seconds, well
    // before hint_Action opens the bubble at 2 seconds.
    childSkeleton = addCharacter(this, child->skeleton, "Ideal_EB", {1100, 162}, {.scale = 0.8f});
    childSkeleton->run(moveTo(isFirstChild() ? 0.9f : 0.7f, {500, 162}));

    Sprite* const charShadow = SkeletonSprite::pinned("Ph4_character-sadow-compalsury.png",
                                                      childSkeleton, "Body", {0, -220});
    charShadow->setScale(1.2f);
    charShadow->setZOrder(kBehindChild);

    // Unlike the pinned shadow, these two do not move with the child. Their places fit it only
    // where the walk ends, at x 500.
    silhouetteSprite = addSprite(this, "Girl_01 copy.png", {499, 392}, {.visible = false});
    creamSprite = addSprite(this, child->isBoy ? "Ph4_boy-cream.png" : "Ph4_girl-cream.png",
                            {502, 393}, {.opacity = 0});
}

void Phase4::addShelves() {
    addSprite(this, "Ph4_panel-R.png", {26, 258});
    addSprite(this, "Ph4_panel-L.png", {1025, 283});
    addSprite(this, "Ph4_gas-machine.png", {808, 403});
    for (const ToolFacts& facts : kTools) {
        // The loop must go by reference, because each tool keeps a pointer into kTools itself; a
        // pointer to a loop copy would dangle.
        tool(facts.id).facts = &facts;
        tool(facts.id).shelf = addSprite(this, facts.picture, facts.home);
    }
}

void Phase4::addThoughtBubble() {
    const Request request = progress().is_FirstTime
                                ? Request::atRandom()
                                : Request(child->firstLayout, child->firstStart);
    // Scale 0 keeps the bubble out of sight until hint_Action opens it.
    thoughtBubble = addNode(this, ThoughtBubble::create(request), {701, 642}, {.scale = 0});
}

// Everything hangs on the child from the start, at scale 0.
void Phase4::addOutfit() {
    using enum ToolId;
    const BeachChild::Offsets& offsets = child->offsets;

    charBucket = addWorn(bucket, "Ph4_bucket-in-hand.png", "Body", offsets.bucket);
    // Hung by the middle of its top edge, the bucket swings from there when putOnBucket rotates
    // it. The handle goes on the same point, {width / 2, height} in the bucket's own coordinates.
    charBucket->setAnchor({0.5f, 1});
    charBucket->setZOrder(kBehindChild);
    const Size pail = charBucket->size();
    addSprite(charBucket, "Ph4_bucket-handle.png", {pail.width / 2, pail.height}, {.z = -1});

    // To go round the child, a tube lies behind it and has its near side drawn again in front.
    for (const ToolId tube : {tube3, tube2, tube1}) {
        const int number = tool(tube).facts->tubeNumber;
        constexpr Point kWaist{0, 30};
        // Both sides are entered in the tube's worn list, so putOnTube can show them and make them
        // hop together.
        addWorn(tube, format("Ph4_Used_tube0%d.png", number), "Body", kWaist)
            ->setZOrder(kBehindChild);
        addWorn(tube, format("Ph4_Near_tube0%d.png", number), "Body", kWaist);
    }

    charBall = addWorn(ball, "Ph4_ball-in-hand.png", "Body", {50, 30});
    charBall->setZOrder(kBehindChild);
    charCap = addWorn(cap, child->firstCap, "Head", offsets.cap);
    // Visibility doubles as a mark for rand_Hint: a hidden cap means that the hint is still due.
    // Only Girl_02 starts that way, and putOnCap shows the cap for good. For the other five it
    // counts as visible from the start, though scale 0 keeps it unseen.
    charCap->setVisible(!child->getsIdleHint);
    addWorn(flippers, "Ph4_Char_flipper-R.png", "L_Leg3", {-60, -50});
    addWorn(flippers, "Ph4_Char_flipper-L.png", "R_Leg3", {60, -50});
    charTowel = addWorn(towel, "Ph4_Char_towel01.png", "Body", offsets.towel);
    charMask1 = addWorn(mask, "Ph4_Char_mask01.png", "Lips", offsets.mask);
    charMask2 = addWorn(mask, "Ph4_Char_mask02.png", "Lips", offsets.snorkel);
    mouthpiece = addWorn(mask, "Ph4_Char_mouthpiece.png", "Lips", offsets.snorkel);
    bubbleParticle = addParticles(this, "bubblePartical3.plist", {553, 619}, {.scale = 0});
}

// Needs childSkeleton to exist. The new piece stays at scale 0 until a putOn method shows it, and
// its entry in the worn list is how tube_Update finds it to pin it to its bone again.
SkeletonSprite* Phase4::addWorn(ToolId id, const std::string& picture, const char* bone,
                                Point offset) {
    SkeletonSprite* const sprite = SkeletonSprite::pinned(picture, childSkeleton, bone, offset);
    sprite->setScale(0);
    tool(id).worn.push_back(sprite);
    return sprite;
}

void Phase4::addArrows() {
    // A new Arrow without a row here stops the build. Rows in the wrong order do not, since only
    // the count is compared.
    static_assert(kArrows.size() == kArrowCount);
    for (std::size_t index = 0; index < kArrows.size(); ++index) {
        const auto [position, rotation, bounce] = kArrows[index];
        arrows[index] = addBobbingArrow(this, position, bounce, {.rotation = rotation});
    }
    for (Tool& each : tools) each.target = arrows[each.facts->arrow];
    // The gun goes to the tap first, so this must follow the loop, which would overwrite it.
    // dragGun sets the second target, kGunArrow, once the gun stands under the tap.
    tool(ToolId::gun).target = arrows[kTapArrow];
}

void Phase4::addDragCopies() {
    for (Tool& each : tools) {
        // With usedTool 0 the shelf sprite itself is dragged, so both pointers name one sprite and
        // hiding either hides both. With 3, say, the copy shows Ph4_UsedTool3.png.
        each.dragged =
            each.facts->usedTool == 0 ? each.shelf : addParked(this, each.facts->dragPicture());
    }
    // As a child of the dragged can, the mist moves with it, so this has to wait until the loop
    // has set dragged.
    sprayMist = addParticles(tool(ToolId::spray).dragged, "GunSparyParticle.plist", {16, 105},
                             {.z = -1, .scale = 0, .rotation = -45});
}

}  // namespace sunquill::beach
