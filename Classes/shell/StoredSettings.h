#pragma once

#include <string_view>

#include "engine/storage/Settings.h"

// The few things that the game keeps from one launch to the next.

namespace sunquill {

inline constexpr std::string_view kIsLocalAppLanguage = "IsLocalAppLanguage";  // one was chosen
inline constexpr std::string_view kMyMultiLanguageID = "MyMultiLanguageID";    // and which
inline constexpr std::string_view kScaleRatio = "Scale_Ratio";
inline constexpr std::string_view kAdGravityBottom = "Ad_Gravity_Bottom";
inline constexpr std::string_view kIsAdAvailable = "isAdColonyAdAvailable";

// If the write fails, that is logged and the value holds for this run only.
inline void store(std::string_view key, engine::Settings::Value value) {
    engine::settings().set(key, value);
    engine::settings().flush();
}

}  // namespace sunquill
