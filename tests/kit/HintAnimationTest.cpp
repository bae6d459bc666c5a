/*
 * Follows the pointing hand of a hint through its delay, glide and pause, and checks that a new
 * hint carries nothing over from the last. The tests sample the hand's position and visibility
 * just beside the moments at which they should change.
 */
#include "Classes/kit/HintAnimation.h"

#include "tests/kit/KitTest.h"

namespace sunquill {
namespace {

using HintAnimationTest = KitTest;

TEST_F(HintAnimationTest, TheHandGlidesVanishesAndStartsAgain) {
    auto* const hint = scene->addChild(HintAnimation::create());
    const Sprite* const hand = hint->handSprite;
    hint->OneWayHintAnimation(1.5f, 81, 422, 258, 194, HintAnimation::kEndless, 2);
    game.wait(1.4);
    EXPECT_FALSE(isShown(hand));
    game.wait(0.1);
    for (int pass = 0; pass < 3; ++pass) {
        // A round takes 2.2 s: 2 s of gliding and 0.2 s hidden. The hand is sampled 0.05 s after
        // the start, 0.05 s before the end and in the middle of the pause. It stands 50 to the
        // right of the given points, so 81 becomes 131 and 258 becomes 308.
        game.wait(0.05);
        EXPECT_TRUE(isShown(hand));
        EXPECT_LT(distance(hand->position(), {131, 422}), 10);
        game.wait(1.9);
        EXPECT_LT(distance(hand->position(), {308, 194}), 10);
        game.wait(0.15);
        EXPECT_FALSE(isShown(hand));
        game.wait(0.1);
    }
}

TEST_F(HintAnimationTest, ANewHintShowsUprightHoweverTheLastOneEnded) {
    auto* const hint = scene->addChild(HintAnimation::create());
    hint->OneWayHintAnimation({{100, 100}, {200, 200}, 0, 1});
    hint->handSprite->setRotation(250);
    game.wait(1.1);  // between two passes
    hint->HideHint();
    // Three seconds would hold several passes of 1 s, so a repetition that outlived `HideHint`
    // would be seen.
    EXPECT_FALSE(game.waitForPicture("Indication_Hand.png", 3));

    hint->OneWayHintAnimation({{500, 300}, {600, 300}, 1, 1});
    EXPECT_FALSE(game.waitForPicture("Indication_Hand.png", 0.9));
    EXPECT_TRUE(game.waitForPicture("Indication_Hand.png", 0.2));
    EXPECT_EQ(hint->handSprite->rotation(), 0);
    EXPECT_EQ(hint->handSprite->position().y, 300);
}

}  // namespace
}  // namespace sunquill
