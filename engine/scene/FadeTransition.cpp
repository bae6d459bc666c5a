/*
 * Covers the window with a black sheet that fades in for half the duration and out for the other
 * half.
 */
#include "engine/scene/FadeTransition.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

class Curtain final : public Node {
    void draw(DrawList& list, const Transform& /*world*/) override {
        list.fill(kWindowRect, kBlack, opacity());
    }
};

}  // namespace

void FadeTransition::onEnter() {
    TransitionScene::onEnter();
    Curtain* const curtain = addChild(make<Curtain>());
    // Starts clear, so the black does not flash up.
    curtain->setOpacity(0);
    swapBehind(*curtain, fadeIn(duration() / 2), fadeOut(duration() / 2));
}

}  // namespace engine
