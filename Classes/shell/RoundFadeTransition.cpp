/*
 * On entering, adds the picture at 17 times its size and hands swapBehind two movements of half
 * the duration each, down to 1 and back to 17.
 */
#include "Classes/shell/RoundFadeTransition.h"

#include "Classes/kit/Nodes.h"

namespace sunquill {
namespace {

constexpr float kOpenScale = 17;
constexpr int kIrisTag = static_cast<int>(0xFADEFADE);

}  // namespace

void RoundFadeTransition::onEnter() {
    TransitionScene::onEnter();
    Sprite* const iris =
        addSprite(this, "RoundFadeTransition.png", kWindowCentre, {.z = 2, .scale = kOpenScale});
    iris->setTag(kIrisTag);
    swapBehind(*iris, scaleTo(duration() / 2, 1), scaleTo(duration() / 2, kOpenScale));
}

}  // namespace sunquill
