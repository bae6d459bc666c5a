#include "engine/storage/Settings.h"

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
    settings().set("language", 4);

    const Settings nextRun;
    EXPECT_TRUE(nextRun.getBool("chosen"));
    EXPECT_EQ(nextRun.getInt("language"), -3);
    EXPECT_EQ(nextRun.getFloat("whole"), 1.0f);
    EXPECT_EQ(nextRun.getFloat("ratio"), 0.91f);
    EXPECT_EQ(nextRun.getInt("chosen", 7), 7);
    EXPECT_EQ(nextRun.getInt("absent", 7), 7);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SettingsTest, ADamagedFileIsLoggedAndReadsAsTheDefaults) {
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
    ASSERT_TRUE(writeFile(file, R"({"huge": 4294967299, "vast": 1e300, "text": "3", "good": 3})"));
    EXPECT_EQ(settings().getInt("huge", 7), 7);
    EXPECT_EQ(settings().getFloat("vast", 7), 7);
    EXPECT_EQ(settings().getInt("text", 7), 7);
    EXPECT_EQ(settings().getInt("good", 7), 3);
}

TEST_F(SettingsTest, AFailedWriteIsReportedLeavesTheOldFileAndIsTriedAgain) {
    settings().set("language", 1);
    ASSERT_TRUE(settings().flush());

    const std::filesystem::path obstacle = file.string() + ".part";
    std::filesystem::create_directories(obstacle / "full");
    settings().set("language", 2);
    EXPECT_FALSE(settings().flush());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("settings.json")));
    EXPECT_EQ(Settings().getInt("language"), 1);

    std::filesystem::remove_all(obstacle);
    EXPECT_TRUE(settings().flush());
    EXPECT_EQ(Settings().getInt("language"), 2);
}

}  // namespace
}  // namespace engine
