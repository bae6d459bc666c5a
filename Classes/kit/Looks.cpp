/*
 * Starts skeleton characters and changes what they play: `set` is used to begin an animation,
 * `queue` to line one up behind what is playing.
 */
#include "Classes/kit/Looks.h"

namespace sunquill {

SkeletonAnimation* addCharacter(Node* parent, const std::string& name, const char* idle,
                                Point position, const Placement& placement) {
    auto* const character = addNode(parent, SkeletonAnimation::create(name), position, placement);
    character->set(idle, Play::loop);
    return character;
}

void playAfresh(SkeletonAnimation* character, const char* animation, Play play) {
    // Parts that the new animation does not move would otherwise keep the last one's pose.
    character->setToSetupPose();
    character->set(animation, play);
}

void queueLook(SkeletonAnimation* character, const Look& look, const char* idle) {
    if (look.sound) playEffect(look.sound);
    character->queue(look.animation, Play::once);
    // Queued second, so the loop takes over once the single look has ended.
    character->queue(idle, Play::loop);
}

void playRandomPraise(std::span<const char* const> voices) {
    if (const char* const voice = randomRow(voices)) playEffect(voice);
}

}  // namespace sunquill
