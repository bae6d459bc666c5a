/*
 * Plays one of several canned motions on a node, measured from where the node stands at the call.
 * Entrances jump a whole screen away and travel back, exits travel a whole screen out, and the
 * others scale or shake the node about its place.
 */
#include "Classes/kit/EntryEffects.h"

#include <array>

#include "Classes/kit/Motions.h"

namespace sunquill {
namespace {

constexpr Point kScreenUp{0, kWindowSize.height};
constexpr Point kScreenRight{kWindowSize.width, 0};

// clang-format off
constexpr std::array<Point, 15> ShakeOffsets{{
    {3, 3}, {0, -4}, {-5, 0}, {3, 0.75f}, {3, 3},
    {0, -5}, {-5, 0}, {3, 3}, {0, -4}, {-5, 0},
    {3, 3}, {3, 3}, {0, -4}, {-5, 0}, {3, 3},
}};
// clang-format on

Action shakeAround(Point home) {
    // Fifteen offsets and the way back make 16 steps, 0.48 seconds in all.
    constexpr float kStepSeconds = 0.03f;
    std::vector<Action> steps;
    steps.reserve(ShakeOffsets.size() + 1);
    // Offsets are added to home and not to each other, so the shaking does not drift.
    for (const Point offset : ShakeOffsets) steps.push_back(moveTo(kStepSeconds, home + offset));
    steps.push_back(moveTo(kStepSeconds, home));
    return sequence(std::move(steps));
}

}  // namespace

void EntryEffects::EntryAction(Node* node, float seconds, float wait, ActionEffects type) {
    // Read before the node is moved. A call during an earlier entrance takes the halfway point as
    // home.
    const Point home = node->position();
    const auto enterFrom = [&](Point start, Ease ease) {
        // The jump is immediate, so the node waits out the delay away from its place.
        node->setPosition(start);
        node->run(delay(wait), moveTo(seconds, home, ease));
    };
    const auto exitTo = [&](Point end) {
        node->run(delay(wait), moveTo(seconds, end, Ease::backIn));
    };

    switch (type) {
        using enum ActionEffects;
        case DropFromTop: return enterFrom(home + kScreenUp, Ease::backOut);
        case RiseFromBottom: return enterFrom(home - kScreenUp, Ease::backOut);
        case EnterFromLeft: return enterFrom(home - kScreenRight, Ease::backOut);
        case EnterFromRight: return enterFrom(home + kScreenRight, Ease::bounceOut);
        case ExitUp: return exitTo(home + kScreenUp);
        case ExitDown: return exitTo(home - kScreenUp);
        case ExitLeft: return exitTo(home - kScreenRight);
        case ExitRight: return exitTo(home + kScreenRight);
        case PulseSmall: return node->run(delay(wait), squeeze(seconds, 0.8f));
        case PulseBig: return node->run(delay(wait), squeeze(seconds, 1.1f));
        // A node stopped in the middle of a move shakes where it was caught.
        case Shake: node->stopAllActions(); return node->run(delay(wait), shakeAround(home));
        case SquashStretch:
            return node->run(repeat(2, scaleTo(seconds, 1.2f, 1), scaleTo(seconds, 1, 1.2f)),
                             scaleTo(seconds, 1));
    }
}

}  // namespace sunquill
