#pragma once

#include <span>

#include "Classes/kit/Nodes.h"
#include "engine/skeleton/SkeletonAnimation.h"

// What the characters do while they wait, and what the voice says after a success.

namespace sunquill {

// A character standing with its feet at `position`, playing `idle` over and over.
SkeletonAnimation* addCharacter(Node* parent, const std::string& name, const char* idle,
                                Point position, const Placement& placement = {});

// A waiting character looks about at this pace, and sulks when nobody has played for so long.
inline constexpr float kFirstLookWait = 3;
inline constexpr float kLookInterval = 4;
inline constexpr float kSecondsUntilSad = 35;

// Drops whatever pose the character is in, and plays this.
void playAfresh(SkeletonAnimation* character, const char* animation, Play play = Play::once);

// One row of a character's table of looks. Without a sound it is silent.
struct Look {
    const char* animation;
    const char* sound = nullptr;
};

// The same, for a table that serves girls and boys.
struct ChildLook {
    struct Sound {
        const char* girl = nullptr;
        const char* boy = nullptr;
    };

    const char* animation;
    Sound sound;

    constexpr Look of(bool isBoy) const { return {animation, isBoy ? sound.boy : sound.girl}; }
};

inline constexpr ChildLook::Sound kEyesLeft{"EYE LEFT.mp3", "BOY EYE ROTATE LEFT.mp3"};
inline constexpr ChildLook::Sound kEyesRight{"EYE RIGHT.mp3", "BOY EYE ROTATE RIGHT.mp3"};
inline constexpr ChildLook::Sound kEyesRoll{"EYE DOWN.mp3", "BOY EYE ROTATE.mp3"};

// Plays the look's sound now, and queues the look once and after it `idle` for good.
void queueLook(SkeletonAnimation* character, const Look& look, const char* idle);

inline void queueRandomLook(SkeletonAnimation* character, std::span<const Look> looks,
                            const char* idle) {
    queueLook(character, randomRow(looks), idle);
}

// Plays a random one of the voices. A null entry is praise by silence.
void playRandomPraise(std::span<const char* const> voices);

}  // namespace sunquill
