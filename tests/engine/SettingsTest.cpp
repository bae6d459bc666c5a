/*
 * Checks that settings survive in their file and that a bad file or value gives the fallback. A
 * fresh Settings stands for the next run, as it knows only what was flushed. Most tests write or
 * spoil the file by hand, then compare the values read and the errors logged.
 */
#include "engine/storage/Settings.h"

#include <sys/stat.h>

#include <functional>

#include "engine/storage/Files.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;

class SettingsTest : public EngineTest {
protected:
    const std::filesystem::path file = folder / Settings::kFileName;
};

TEST_F(SettingsTest, KeepsWhatWasFlushedWithItsType) {
    settings().set("chosen", true);
    settings().set("language", -3);
    settings().set("whole", 1.0f);
    settings().set("ratio", 0.91f);
    ASSERT_TRUE(settings().flush());
    // Not flushed, so the next run must still read -3.
    settings().set("language", 4);

    const Settings nextRun;
    EXPECT_TRUE(nextRun.getBool("chosen"));
    EXPECT_EQ(nextRun.getInt("language"), -3);
    EXPECT_EQ(nextRun.getFloat("whole"), 1.0f);
    EXPECT_EQ(nextRun.getFloat("ratio"), 0.91f);
    // A bool is not taken for a number, so the fallback comes back.
    EXPECT_EQ(nextRun.getInt("chosen", 7), 7);
    EXPECT_EQ(nextRun.getInt("absent", 7), 7);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SettingsTest, ADamagedFileIsLoggedAndReadsAsTheDefaults) {
    // In the second text "a" is whole, yet nothing is saved from a broken file. The fourth gives
    // its length because a plain literal would end at the zero byte. The last would exhaust the
    // stack of a parser that went one call deeper for each bracket.
    for (const std::string& damaged :
         {std::string(), std::string(R"({"a": 1, "b)"), std::string("[1]"),
          std::string("\xff\0", 2), std::string(200'000, '[')}) {
        errors.clear();
        ASSERT_TRUE(writeFile(file, damaged));
        EXPECT_EQ(Settings().getInt("a", 7), 7);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("settings.json")));
    }
}

TEST_F(SettingsTest, AValueThatDoesNotFitGivesTheFallback) {
    // 4294967299 is 2^32 + 3, so cutting it to 32 bits would give 3 instead of the fallback. 1e300
    // is beyond a float.
    ASSERT_TRUE(writeFile(file, R"({"huge": 4294967299, "vast": 1e300, "text": "3", "good": 3})"));
    EXPECT_EQ(settings().getInt("huge", 7), 7);
    EXPECT_EQ(settings().getFloat("vast", 7), 7);
    EXPECT_EQ(settings().getInt("text", 7), 7);
    EXPECT_EQ(settings().getInt("good", 7), 3);
}

TEST_F(SettingsTest, AFailedWriteIsReportedLeavesTheOldFileAndIsTriedAgain) {
    settings().set("language", 1);
    ASSERT_TRUE(settings().flush());

    settings().set("language", 2);
    {
        // The limit holds for the whole process, so the block lifts it before anything else is
        // written.
        const NoRoom noRoom;
        EXPECT_FALSE(settings().flush());
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("settings.json")));
    EXPECT_EQ(Settings().getInt("language"), 1);

    // Nothing was set since the failure, so the value 2 must still have been waiting to be
    // written.
    EXPECT_TRUE(settings().flush());
    EXPECT_EQ(Settings().getInt("language"), 2);
}

// As a damaged file is, and what is no regular file is never replaced.
TEST_F(SettingsTest, AFileThatCannotBeReadIsNamedWithWhyAndReadsAsTheDefaults) {
    const struct {
        std::function<void()> make;
        std::string problem;
    } cases[] = {
        {[this] { mkfifo(file.c_str(), 0600); }, "not a regular file (a FIFO)"},
        {[this] { std::filesystem::create_directory(file); }, "not a regular file (a folder)"},
        {[this] {
             ASSERT_TRUE(writeFile(file, "{}"));
             // 2 << 20 is 2097152 bytes. It remains a regular file, so unlike the FIFO and the
             // folder it is replaced by the flush.
             std::filesystem::resize_file(file, 2 << 20);
         },
         "too large (2097152 bytes)"},
    };
    for (const auto& [make, problem] : cases) {
        // The case before may have left a folder or a FIFO under this name.
        std::filesystem::remove_all(file);
        make();
        errors.clear();
        Settings stored;
        EXPECT_EQ(stored.getInt("language", 7), 7);
        stored.set("language", 2);
        const bool isRegular = is_regular_file(file);
        EXPECT_EQ(stored.flush(), isRegular);

        // Reading gives the first message; a refused write adds the second, after it.
        std::vector<Matcher<const std::string&>> said{"settings.json: " + problem +
                                                      ", so the defaults are used"};
        if (!isRegular) {
            said.emplace_back("cannot write " + file.string() + ": " + problem +
                              ", so it is left as it is");
        }
        EXPECT_THAT(errors, ElementsAreArray(said));
        EXPECT_EQ(is_regular_file(file), isRegular);
    }
}

}  // namespace
}  // namespace engine
