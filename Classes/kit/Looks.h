#pragma once

#include <span>

#include "Classes/kit/Nodes.h"
#include "engine/skeleton/SkeletonAnimation.h"

// What the characters do while they wait, and what the voice says after a success.

namespace sunquill {

// A character standing with its feet at `position`, playing `idle` over and over.
SkeletonAnimation* addCharacter(Node* parent, const std::string& name, const char* idle,
                                Point position, const Placement& placement = {});

// One row of a character's table of looks. Without a sound it is silent.
struct Look {
    const char* animation;
    const char* sound = nullptr;
};

// Plays the look's sound now, and queues the look once and after it `idle` for good.
void queueLook(SkeletonAnimation* character, const Look& look, const char* idle);

inline void queueRandomLook(SkeletonAnimation* character, std::span<const Look> looks,
                            const char* idle) {
    queueLook(character, randomRow(looks), idle);
}

// Plays a random one of the voices. A null entry is praise by silence.
void playRandomPraise(std::span<const char* const> voices);

}  // namespace sunquill
