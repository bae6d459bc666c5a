/*
 * Samples the picture at chosen moments of a round fade between two plain scenes. The fade lasts
 * about one second and swaps the scenes halfway, so captures at 0.45 s and 0.55 s fall on either
 * side of the swap.
 */
#include "Classes/shell/RoundFadeTransition.h"
#include "engine/render/Renderer.h"
#include "tests/shell/ShellSteps.h"

namespace sunquill {
namespace {

// During a fade the running scene is the transition itself, so this captures the blend and not
// just the incoming scene.
Image screen() { return renderer().capture(*director().runningScene()).value(); }

Scene* sceneShowing(const char* picture) {
    Scene* const scene = Scene::create();
    scene->addChild(Sprite::create(picture))->setPosition(kWindowCentre);
    return scene;
}

TEST(RoundFade, HidesTheSwapAndNothingAtEitherEnd) {
    Game game;
    game.wait(1);
    director().replaceScene(sceneShowing("splash_wrenfold.png"));
    game.frame();
    const Image before = screen();

    roundFadeTo(sceneShowing("Main_bg.png"));
    game.frame();
    EXPECT_TRUE(screen() == before);

    game.wait(0.45);
    const Image closing = screen();
    game.wait(0.1);
    const Image opening = screen();
    game.wait(0.4);
    EXPECT_TRUE(director().isChangingScene());
    game.wait(0.1);
    EXPECT_FALSE(director().isChangingScene());
    const Image after = screen();

    EXPECT_EQ(closing.at(512, 384), before.at(512, 384));
    EXPECT_EQ(opening.at(512, 384), after.at(512, 384));
    // Near the swap the centre is still clear while the four corners of the 1024 by 768 picture
    // are already covered.
    for (const auto& [x, y] : {std::pair{0, 0}, {1023, 0}, {0, 767}, {1023, 767}}) {
        EXPECT_NE(closing.at(x, y), before.at(x, y));
        EXPECT_NE(opening.at(x, y), after.at(x, y));
    }
}

}  // namespace
}  // namespace sunquill
