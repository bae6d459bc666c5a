/*
 * Picks the language in use and gives texts in it. A stored choice wins over the device's
 * language, and each number from storage or the device goes through languageOrEnglish, so an
 * unknown one becomes English. The result lives in the shared `LanguageID`, which the text lookup
 * reads on each call.
 */
#include "Classes/shell/GameLanguage.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Classes/kit/Engine.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/StoredSettings.h"
#include "Classes/shell/demoClass.h"
#include "engine/host/Application.h"
#include "engine/host/DeviceLanguageTable.h"
#include "engine/storage/PropertyList.h"

namespace sunquill {
namespace {

// In the order of `GameLanguage`, because a code's position here is cast to that type: "de" is at
// 2, German.
constexpr std::array<std::string_view, kLanguageCount> kCodes{"zh", "fr", "de", "es", "ru", "ko",
                                                              "ja", "nl", "ar", "hi", "en"};

GameLanguage languageOrEnglish(long number) {
    return number >= 0 && number < kLanguageCount ? static_cast<GameLanguage>(number) : English;
}

GameLanguage deviceLanguage() {
    const std::string_view code = DeviceLanguageTable.at(Application::getCurrentLanguage());
    // For a code that is not listed, find returns the end, so the difference is 11 and English
    // comes out.
    return languageOrEnglish(std::ranges::find(kCodes, code) - kCodes.begin());
}

std::optional<GameLanguage> storedChoice() {
    if (!settings().getBool(kIsLocalAppLanguage)) return std::nullopt;
    return languageOrEnglish(settings().getInt(kMyMultiLanguageID, English));
}

void tellHost(int language) {
    globals().LanguageID = language;
    demoClass::My_LanguageCodeIs(language);
}

}  // namespace

void announceLaunchLanguage() {
    if (const auto choice = storedChoice()) {
        // A host hears of a stored choice twice.
        tellHost(*choice);
        tellHost(*choice);
    } else {
        tellHost(Application::getCurrentLanguageID());
        // This must follow tellHost, which has just left the device's own index in `LanguageID`.
        globals().LanguageID = deviceLanguageIndex(kCodes[deviceLanguage()]);
    }
}

void settleLanguage() {
    const auto choice = storedChoice();
    tellHost(choice ? *choice : deviceLanguage());
}

void storeLanguageChoice(GameLanguage language) {
    globals().LanguageID = language;
    settings().set(kIsLocalAppLanguage, true);
    store(kMyMultiLanguageID, static_cast<int>(language));
}

std::string ZylMultiLanguageString(const std::string& key) {
    const auto table = PropertyList::load("MultiLanguage.plist");
    if (!table) return key;
    const auto& translations = (*table)[key].items();
    // The initial `LanguageID` of 13 is out of range and so reads as English.
    const std::size_t index = languageOrEnglish(globals().LanguageID);
    return index < translations.size() ? translations[index].text(key) : key;
}

}  // namespace sunquill
