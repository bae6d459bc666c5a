#pragma once

#include <string>

namespace sunquill {

// The values of `LanguageID`, in the order of the translation table's entries.
enum GameLanguage {
    Chinese,
    French,
    German,
    Spanish,
    Russian,
    Korean,
    Japanese,
    Dutch,
    Arabic,
    Hindi,
    English,
};
inline constexpr int kLanguageCount = English + 1;

// At launch: tells the host the player's choice, or else the device's own language index.
void announceLaunchLanguage();

// Makes `LanguageID` the player's choice, or else the device's language, and tells the host.
void settleLanguage();

// The player has picked a language; it wins over the device's from now on.
void storeLanguageChoice(GameLanguage language);

// The English text in the current language, or itself when the table has no such entry.
std::string ZylMultiLanguageString(const std::string& key);

}  // namespace sunquill
