/*
 * Checks how the game settles on a language, tells the host about it and translates by it. At
 * first the device's code decides; a flag picked in the popup is stored and decides in later runs,
 * whatever the device says. The current language is a global number that also selects the entry in
 * each key's list of translations, so some tests set it directly instead of going through the
 * screens.
 */
#include "Classes/shell/GameLanguage.h"
#include "Classes/shell/StoredSettings.h"
#include "engine/storage/Files.h"
#include "tests/shell/ShellSteps.h"

namespace sunquill {
namespace {

// What the host has been told of the language, in order.
std::vector<int> languagesTold(const Game& game) {
    // The space at the end belongs to the prefix, so that "call_multilang 54" leaves just "54" to
    // convert.
    const std::string method = "call_multilang ";
    std::vector<int> told;
    for (const std::string& call : hostCalls(game, Game::Moment::launch)) {
        if (call.starts_with(method)) told.push_back(std::stoi(call.substr(method.size())));
    }
    return told;
}

TEST(Language, FollowsTheDevice) {
    struct Device {
        const char* code;
        int index;
        GameLanguage language;
        const char* title;
    };
    // The host hears the device's index first and the game's own language second. Portuguese keeps
    // its index 38 though the game falls back to English, while "hr" and an empty code both give
    // 13.
    constexpr Device kDevices[]{
        {"zh", 54, Chinese, "Chinese(Simplified).png"},
        {"fr", 19, French, "French.png"},
        {"de", 10, German, "German.png"},
        {"es", 15, Spanish, "Spanish.png"},
        {"ru", 41, Russian, "Russian.png"},
        {"ko", 29, Korean, "Korean.png"},
        {"ja", 26, Japanese, "Japanese.png"},
        {"nl", 34, Dutch, "Dutch.png"},
        {"ar", 2, Arabic, "Arabic.png"},
        {"hi", 21, Hindi, "Hindi.png"},
        {"pt", 38, English, "Main_title.png"},
        {"hr", 13, English, "Main_title.png"},
        {"", 13, English, "Main_title.png"},
    };
    for (const Device& device : kDevices) {
        SCOPED_TRACE(device.code);
        Game game({.language = device.code});
        game.wait(kSettleSeconds);
        EXPECT_THAT(languagesTold(game), ElementsAre(device.index, device.language));
        EXPECT_TRUE(game.shown(device.title));
    }
}

TEST(Language, AChoiceLeadsToTheMainScreenAndWinsInLaterRuns) {
    // Outlives both games, so the second reads what the first has stored; the inner block ends the
    // first game before the second starts.
    const playback::TemporaryFolder data;
    {
        Game game({.dataFolder = data.path()});
        goToLevelScreen(game);
        tapAndSettle(game, "Main_multy.png");
        tapAndSettle(game, "Language_3.png");
        EXPECT_TRUE(game.layer<Main_Screen>());
        EXPECT_TRUE(game.shown("Spanish.png"));
    }
    // The device now asks for Korean, so a Spanish title can only come from the stored choice. The
    // host must not hear the device's index any more.
    Game game({.language = "ko", .dataFolder = data.path()});
    game.wait(kSettleSeconds);
    EXPECT_TRUE(game.shown("Spanish.png"));
    EXPECT_THAT(languagesTold(game), ElementsAre(Spanish, Spanish, Spanish));
}

TEST(Language, EveryFlagCanBePicked) {
    Game game;
    game.wait(kSettleSeconds);
    // Picking a flag leads back to the main screen, where the popup can be opened again for the
    // next one.
    for (int language = 0; language < kLanguageCount; ++language) {
        tapAndSettle(game, "Main_multy.png");
        tapAndSettle(game, format("Language_%d.png", language));
        EXPECT_EQ(globals().LanguageID, language);
    }
}

TEST(Language, AStoredNumberThatIsNoLanguageCountsAsEnglish) {
    for (const int stored : {-1, 11}) {
        Game game({.language = "fr"});
        // Stored after the game is built but before its first frame, in time for the first screen.
        // The French device shows that the fallback is English and not the device's language.
        store(kIsLocalAppLanguage, true);
        store(kMyMultiLanguageID, stored);
        game.wait(kSettleSeconds);
        EXPECT_TRUE(game.shown("Main_title.png")) << stored;
    }
}

TEST(Language, ThePopupShieldsTheScreenUntilItIsClosed) {
    Game game;
    game.wait(kSettleSeconds);
    const auto opening = game.now();
    tapAndSettle(game, "Main_multy.png");
    // This button and the play button lie under the popup. The music must stay on, and the host
    // may hear of nothing but the popup's opening.
    tapAndSettle(game, "Setting_3.png");
    game.tap({552, 300});  // the play button, between two rows of flags
    game.wait(kSettleSeconds);
    EXPECT_TRUE(globals().music);
    EXPECT_THAT(hostCalls(game, opening), ElementsAre("mainScreenFalse", "hideMore"));

    const auto closing = game.now();
    tapAndSettle(game, "PopUp_Close.png");
    EXPECT_FALSE(game.shown("PopUp_Box.png"));
    EXPECT_THAT(hostCalls(game, closing), ElementsAre("showMore", "mainScreenTrue"));

    goToLevelScreen(game);
    tapAndSettle(game, "Main_multy.png");
    // Over the level screen, closing must not announce the main screen as it does above.
    const auto closingOverLevels = game.now();
    tapAndSettle(game, "PopUp_Close.png");
    EXPECT_THAT(hostCalls(game, closingOverLevels), ElementsAre("showMore"));
}

TEST(Language, TheLevelsTextsAreTranslatedIntoEveryLanguage) {
    Game game;
    // Stops before English, because the check is that the text differs from its key.
    for (int language = 0; language < English; ++language) {
        globals().LanguageID = language;
        for (const char* const key : {"HOLD IT!!", "GREATE JOB", "You ARE IN GOOD SHAPE"}) {
            EXPECT_NE(ZylMultiLanguageString(key), key) << language;
        }
    }
}

TEST(Language, AMissingKeyOrAShortListGivesTheKeyItself) {
    Game game;
    const playback::TemporaryFolder assets;
    // The list has entries for numbers 0 and 1 only. French, number 1, finds "Salut"; German,
    // number 2, is past the end and gets the key back.
    ASSERT_TRUE(
        writeFile(assets.path() / "MultiLanguage.plist",
                  "<plist><dict><key>Hello</key>"
                  "<array><string>Ni hao</string><string>Salut</string></array></dict></plist>"));
    files().setAssetFolder(assets.path());

    globals().LanguageID = French;
    EXPECT_EQ(ZylMultiLanguageString("Hello"), "Salut");
    EXPECT_EQ(ZylMultiLanguageString("Goodbye"), "Goodbye");
    globals().LanguageID = German;
    EXPECT_EQ(ZylMultiLanguageString("Hello"), "Hello");
}

}  // namespace
}  // namespace sunquill
