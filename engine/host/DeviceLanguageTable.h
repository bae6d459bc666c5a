#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

// The host is told indices into this table, so its order and its three padded codes must stay.
inline constexpr std::array<std::string_view, 55> DeviceLanguageTable{
    "ad", "af", "ar", "be",  "bg", "bn", "bs", "ca",  "cs",  "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa",  "fi", "fr", "he", "hi",  " hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", " lv", "mk", "mr", "nl", "no",  "pa",  "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr",  "sv", "ta", "te", " th", "tr",  "uk", "ur", "vi", "zh"};

// A code that is not in the table counts as English.
constexpr int deviceLanguageIndex(std::string_view code) {
    const auto* const found = std::ranges::find(DeviceLanguageTable, code);
    return found != DeviceLanguageTable.end()
               ? static_cast<int>(found - DeviceLanguageTable.begin())
               : deviceLanguageIndex("en");
}

}  // namespace engine
