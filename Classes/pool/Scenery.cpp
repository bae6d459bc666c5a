// Everything that lives and moves, but takes no touch.

#include "Classes/kit/Motions.h"
#include "Classes/kit/Sky.h"
#include "Classes/pool/Phase1.h"

namespace sunquill::pool {
namespace {

// All three enter from x = -100, left of the picture. Different waits and wing speeds keep them
// from flying as one.
constexpr std::array<BirdFlight, 3> kBirds{{
    {.start = {-100, 735}, .wait = 1, .secondsPerFrame = 0.1f},
    {.start = {-100, 750}, .wait = 0, .secondsPerFrame = 0.15f},
    {.start = {-100, 735}, .wait = 3, .secondsPerFrame = 0.2f},
}};

struct Tree {
    Point foot;
    // The sign gives the side to which the tree leans first, so the one with -4 sways against the
    // others.
    float firstLean;  // in degrees; 0 for one that stands still
};
// The order counts twice: addGarden() numbers the pictures by it, and a later tree is added after
// an earlier one. The crown therefore has to follow the first tree.
constexpr std::array<Tree, 7> kTrees{{
    {{970, 500}, 0},
    {{781, 601}, 4},
    {{597, 603}, 4},
    {{314, 607}, 4},
    {{556, 603}, -4},
    {{10, 556}, 0},
    {{982, 664}, 4},  // the crown of the first
}};

struct Wave {
    Point home;
    // In seconds, and repeated before every round, not just the first.
    float wait;
    float drift;
};
constexpr std::array<Wave, 5> kWaves{{
    {{600, 275}, 0, 10},
    {{426, 300}, 0.3f, 9},
    {{365, 287}, 0.5f, 10},
    {{810, 218}, 0.7f, 10},
    {{160, 268}, 0.9f, 20},
}};
// Shared by the bath and the water, so that they stay aligned when the pool is moved.
constexpr Point kPoolCentre{519, 284};

constexpr std::array<ButterflyFlight, 3> kButterflies{{
    {Butterfly::orange, {937, 57}, {1100, 57}, 5},
    {Butterfly::pinkBlue, {880, 65}, {996, 124}, 10},
    {Butterfly::orangeBlue, {1024, 10}, {890, 10}, 10, true},
}};

}  // namespace

void Phase1::addSky() {
    addSprite(this, "Phase1_bg-part02.png", kWindowCentre);
    sunSkeleton = addCharacter(this, "Sun", "Ideal", {693, 695}, {.scale = 0.5f});
    // First after 3 seconds, then every 6.
    schedule(&Phase1::sun_Expression, 6, 3);
    addParticles(this, "SkyParticle.plist", {742, 700});
    addClouds(this);
    for (const BirdFlight& flight : kBirds) addBird(this, "Phase1_mapBird%02d.png", flight);
}

void Phase1::sun_Expression() { queueLook(sunSkeleton, {"Lookaround"}, "Ideal"); }

void Phase1::addGarden() {
    addSprite(this, "Phase1_grass.png", {890, 586});
    addSprite(this, "Phase1_grass.png", {693, 586});
    // The number grows with each row, so the first tree uses "Phase1_tree01.png" and the seventh
    // "Phase1_tree07.png".
    for (int number = 1; const auto& [foot, lean] : kTrees) {
        // Anchored at the middle of its lower edge, so that the tree turns about its foot and the
        // trunk stays on the ground.
        Sprite* const tree = addSprite(this, format("Phase1_tree0%d.png", number++), foot,
                                       {.anchor = Point{0.5f, 0}});
        // A lean of 4 sways between 4 and -4 degrees, and a lean of -4 takes the same way from the
        // other end.
        if (lean != 0) tree->run(sway(4, lean, -lean));
    }
    // The anchor near the upper left corner keeps that part in place while the rest swings below
    // it.
    addSprite(this, "Phase1_top-grass.png", {-10, 800}, {.anchor = Point{0.2f, 0.8f}})
        ->run(sway(2, 2, -4));
}

void Phase1::addPool() {
    addSprite(this, "Phase1_bg-part01.png", kWindowCentre);
    addSprite(this, "Phase1_bath.png", kPoolCentre);
    // Twelve pictures of 0.3 seconds make a round of 3.6.
    addSprite(this, "Phase1_water.png", kPoolCentre)
        ->run(forever(animate(numbered("phase1_water_ani%02d.png", 1, 12), 0.3f)));
    for (const auto& [home, wait, drift] : kWaves) {
        // The first wave goes from x = 600 to 610 and back in 2 seconds. The last one also waits
        // 0.9, so its round takes 2.9 and the waves keep shifting against each other.
        addSprite(this, "Phase1_wave.png", home)
            ->run(forever(delay(wait), moveTo(1, home + Point{drift, 0}), moveTo(1, home)));
    }
    addSprite(this, "Phase1_stair.png", {137, 369});
    addSprite(this, "Phase1_jumping.png", {942, 338});
}

void Phase1::addForeground() {
    addSprite(this, "Phase1_front-grass.png", {933, 66});
    // The same picture serves both corners, mirrored for the left one.
    addSprite(this, "Phase1_front-grass.png", {79, 33}, {.mirrored = true});
    for (const ButterflyFlight& flight : kButterflies) addButterfly(this, flight, 0.2f);
}

}  // namespace sunquill::pool
