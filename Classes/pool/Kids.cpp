// The last stage: four children come to the chairs, and wait to be served.

#include "Classes/kit/Pointers.h"
#include "Classes/kit/SkeletonSprite.h"
#include "Classes/pool/Phase1.h"

namespace sunquill::pool {

namespace {

// clang-format off
constexpr std::array<KidFacts, 4> kKids{{
    {.skeleton = "Girl_02", .firstAnimation = "Ideal_EB_p1", .happySound = "GIRL HAPPY.mp3",
     .start = {-200, 419}, .place = {75, 419}, .sidePoint = {141, 455},
     .towelPoint = {87, 522}, .towelLanding = {87, 522},
     .drinkArrow = {115, 585}, .bodyArrow = {127, 565},
     .towelPanelWait = 0.5f, .drinkEnd = &Phase1::Char1_drinkEnd_Action},

    {.skeleton = "Boy_02", .firstAnimation = "Ideal_EB_p1", .happySound = "HAPPY.mp3",
     .start = {-200, 444}, .place = {316, 432}, .sidePoint = {380, 465},
     .towelPoint = {326, 534}, .towelLanding = {326, 534},
     .drinkArrow = {353, 593}, .bodyArrow = {371, 581},
     .towelPanelWait = 0.5f, .drinkEnd = &Phase1::Char2_drinkEnd_Action},

    {.skeleton = "Girl_04", .firstAnimation = "Claping_EB_P1", .happySound = "GIRL HAPPY.mp3",
     .start = {1500, 432}, .place = {569, 444}, .sidePoint = {635, 480},
     .towelPoint = {580, 543}, .towelLanding = {580, 543},
     .drinkArrow = {608, 605}, .bodyArrow = {625, 588},
     .towelPanelWait = 0.5f, .drinkEnd = &Phase1::Char3_drinkEnd_Action},

    {.skeleton = "Boy_01", .firstAnimation = "Claping_EB_P1", .happySound = "HAPPY.mp3",
     .start = {1500, 435}, .place = {829, 435}, .sidePoint = {885, 480},
     .towelPoint = {840, 536}, .towelLanding = {840, 546},
     .drinkArrow = {868, 601}, .bodyArrow = {883, 585},
     .towelPanelWait = 0.3f, .drinkEnd = &Phase1::Char4_drinkEnd_Action},
}};
// clang-format on

constexpr float kKidScale = 0.3f;
constexpr int kUmbrellaZ = 5;  // over the children who sit under them
// One above the umbrellas, which would otherwise cover the arrows.
constexpr int kArrowZ = 6;

// An arrow stands on its tip, so that it points at the child without covering the face.
Sprite* addArrow(Node* parent, Point home) {
    // The arrow bobs between its home and a point down to the left, along its own slant. For the
    // first child's drink that is from (115, 585) to (103, 570).
    return addBobbingArrow(parent, home, home - Point{12, 15},
                           {.z = kArrowZ, .rotation = 45, .anchor = kArrowTip});
}

}  // namespace

void Phase1::addKids() {
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Kid& kid = kids[i];
        const KidFacts& facts = kKids[i];
        // The table is constant and lasts as long as the program, so the pointer stays valid.
        // Other files reach a child's places and timers through it.
        kid.facts = &facts;
        // Created at scale 0 and outside the picture. The child stays unseen through the earlier
        // stages, until startKids().
        kid.skeleton =
            addCharacter(this, facts.skeleton, facts.firstAnimation, facts.start, {.scale = 0});
        kid.kidTowel =
            SkeletonSprite::pinned("Phase1_use_towel01.png", kid.skeleton, "Body", {40, 130});
        // Scale 0 also stands for "has no towel yet": thank() reads it, and giveTowel() changes
        // it.
        kid.kidTowel->setScale(0);
        kid.drinkArrow = addArrow(this, facts.drinkArrow);
        kid.bodyArrow = addArrow(this, facts.bodyArrow);
    }
}

void Phase1::startKids() {
    // Has to come before startMoods(), because awaitSadness() does nothing while this is false.
    kidsArrived = true;
    playLater(2, "GIVE KIDS WHAT'S THEY WANT.mp3", 2);
    playLater(1, "CLAP.mp3", 3);
    // Raised only now, when there are children to sit under them.
    for (const Umbrella& umbrella : umbrellas) umbrella.sprite->setZOrder(kUmbrellaZ);
    for (const Kid& kid : kids) {
        kid.skeleton->setScale(kKidScale);
        // All four arrive together after 0.7 seconds, however far they come: the first covers 275
        // points across, the third 931.
        kid.skeleton->run(moveTo(0.7f, kid.facts->place));
    }
    startMoods();
    bringInTools();
}

void Kid::perform(const char* animation, Play play) const {
    // Clearing the track drops a look that the moods have queued, so that it cannot play after
    // this animation.
    skeleton->clearTrack();
    playAfresh(skeleton, animation, play);
}

// giveTowel() calls this directly, since the towel still has scale 0 at that moment and thank()
// would only clap.
void Kid::cheer() const {
    playEffect(facts->happySound);
    perform("Ideal_Happy_p1");
}

void Kid::thank() const {
    // A child who wears a towel cheers for the spray or the drink, and one without claps. The
    // order in which the gifts come therefore changes the response.
    if (kidTowel->scaleX() != 0) return cheer();
    playEffect("CLAP.mp3");
    perform("Claping_EB_P1");
}

}  // namespace sunquill::pool
