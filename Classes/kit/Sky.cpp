/*
 * Gives clouds, birds and butterflies their endless flights. Each function adds its sprites to the
 * parent and starts looping actions on them, after which the actions alone keep them moving.
 */
#include "Classes/kit/Sky.h"

#include <array>

#include "Classes/kit/Looks.h"

namespace sunquill {
namespace {

constexpr float kBeyondRightEdge = 1100;

struct Cloud {
    float wait;
    float endY;
};
constexpr std::array<Cloud, 6> kClouds{
    {{0.7f, 735}, {10, 715}, {20, 735}, {30, 715}, {40, 735}, {50, 715}}};
constexpr Point kCloudStart{-200, 715};

struct Species {
    const char* skeleton;
    const char* flying;
};
constexpr std::array<Species, 3> kButterflies{
    {{"orange_Butterfly", "Fly"}, {"pinkBlueButterfly1png", "animation"}, {"orangeBlue1", "Fly"}}};

}  // namespace

void addClouds(Node* parent) {
    for (const auto [wait, y] : kClouds) {
        // The way back takes 40 s as well, but is flown hidden.
        addSprite(parent, "phase4_Cloud.png", kCloudStart)
            ->run(forever(delay(wait), show(), moveTo(40, {kBeyondRightEdge, y}), hide(),
                          moveTo(40, kCloudStart)));
    }
}

Sprite* addBird(Node* parent, const char* pictures, const BirdFlight& flight) {
    Sprite* const bird = addSprite(parent, format(pictures, 0), flight.start);
    // The wing beat and the flight are separate loops on one node, so neither waits for the other.
    bird->run(forever(animate(numbered(pictures, 2, 9), flight.secondsPerFrame)));
    bird->run(forever(delay(flight.wait),
                      moveTo(10, flight.end.value_or(Point{kBeyondRightEdge, flight.start.y})),
                      place(flight.restart.value_or(flight.start))));
    return bird;
}

void addButterfly(Node* parent, const ButterflyFlight& flight, float scale, Opacity opacity) {
    // The enum's value is the row number, so `kButterflies` must keep the order of `Butterfly`.
    const Species& species = kButterflies[static_cast<std::size_t>(flight.kind)];
    SkeletonAnimation* const butterfly =
        addCharacter(parent, species.skeleton, species.flying, flight.start,
                     {.scale = scale, .rotation = 1, .opacity = opacity});
    butterfly->setTimeScale(0.5f);

    // The inner lambda copies what it captures, because it runs long after this function has
    // returned.
    const auto leg = [&](bool mirrored, Point to) {
        return sequence(call([=] { butterfly->setFlippedX(mirrored); }),
                        moveTo(flight.legSeconds, to));
    };
    butterfly->run(forever(leg(flight.startsMirrored, flight.turn),
                           leg(!flight.startsMirrored, flight.start)));
}

}  // namespace sunquill
