/*
 * Puts the running engine's director through scene changes and checks what is on stage afterwards.
 * Each change is followed by at least one frame before anything is checked. Scenes that must be
 * examined after they have gone are held by a Ref.
 */
#include "engine/render/Png.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using DirectorTest = EngineTest;

TEST_F(DirectorTest, ANewSceneCutsATransitionShortAndReleasesBothOfItsScenes) {
    // Held so that both can still be asked once they are off stage; the count of 1 below is then
    // this hold alone.
    const Ref<Scene> first = scene;
    const Ref<Scene> second = Scene::create();
    director().replaceScene(FadeTransition::create(1, second.get()));
    wait(0.3);
    Scene* const third = Scene::create();
    director().replaceScene(third);
    frames(1);

    EXPECT_EQ(director().runningScene(), third);
    for (const Scene* const gone : {first.get(), second.get()}) {
        EXPECT_FALSE(gone->isOnStage());
        EXPECT_EQ(gone->referenceCount(), 1);
    }
}

TEST_F(DirectorTest, ATransitionToTheRunningSceneLeavesItRunning) {
    scene->run(rotateTo(2, 90));
    // The turn takes 2 seconds, so 90 is reached in time only if the transition does not hold it
    // up.
    director().replaceScene(FadeTransition::create(1, scene));
    wait(2);
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(scene->rotation(), 90);
}

TEST_F(DirectorTest, TheFirstSceneComesOnStageEvenInTheBackground) {
    director().end();
    director().pause();
    Scene* const first = Scene::create();
    director().replaceScene(first);
    frames(1);
    EXPECT_EQ(director().runningScene(), first);
}

TEST_F(DirectorTest, ASceneTakesItsPicturesWithItThoseOfItsAnimationsIncluded) {
    for (const char* const name : {"a.png", "b.png"}) {
        ASSERT_TRUE(savePng(Image(2, 2), folder / name));
    }
    // Only the animation uses b.png, so a count of 0 shows that its pictures go too.
    scene->addChild(Sprite::create("a.png"))->run(forever(animate({"a.png", "b.png"}, 1)));
    frames(1);
    director().replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(textures().count(), 0u);
}

}  // namespace
}  // namespace engine
