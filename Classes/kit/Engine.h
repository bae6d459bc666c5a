#pragma once

// The part of the engine that nearly every scene uses, under its short names.

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace sunquill {

using namespace engine;

inline EffectId playEffect(std::string_view file) { return audio().playEffect(file); }
inline void stopAllEffects() { audio().stopAllEffects(); }

}  // namespace sunquill
