/*
 * Tests what the rest of the engine stands on: property lists, bounded reads, writes that replace
 * a file whole or not at all, text for the log, assertions, random numbers and notifications. The
 * tests work in the fixture's folder, where assets are also looked up by name. readFile returns
 * its problem to the caller, while asset loading and writing log theirs in the list of errors.
 * That list and the names in the folder are compared whole, so an extra message or a forgotten
 * draft fails a test too.
 */
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using CoreTest = EngineTest;
using std::filesystem::path;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST_F(CoreTest, APropertyListGivesItsValuesAndFallsBackForTheRest) {
    const auto list = PropertyList::parse(R"(<plist><dict>
        <key>names</key><array><string>a &amp; b</string><string/></array>
        <key>inner</key><dict><key>speed</key><real>-2.5</real><key>on</key><true/></dict>
        </dict></plist>)");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["names"].items().at(0).text(), "a & b");
    EXPECT_EQ((*list)["inner"]["speed"].number(), -2.5);
    EXPECT_TRUE((*list)["inner"]["on"].flag());
    // A value of another kind falls back just as an absent one does, and a lookup inside an absent
    // value is allowed, so callers can chain keys without checking each.
    EXPECT_EQ((*list)["names"].number(7), 7);
    EXPECT_EQ((*list)["absent"]["deeper"].text("fallback"), "fallback");
}

TEST_F(CoreTest, ADamagedPropertyListIsRefused) {
    std::string bottomless;
    // Every array is closed again, so the depth is the only thing wrong. A parser that calls
    // itself for each level without a limit would run out of stack.
    for (int depth = 0; depth < 100000; ++depth) bottomless += "<array>";
    for (int depth = 0; depth < 100000; ++depth) bottomless += "</array>";

    // In turn: a key without a value, a number that is not finite, digits followed by a letter, an
    // element left open, and the deep nesting.
    for (const std::string& value :
         {std::string(), std::string("<real>inf</real>"), std::string("<integer>1x</integer>"),
          std::string("<string>cut"), bottomless}) {
        EXPECT_FALSE(PropertyList::parse("<plist><dict><key>k</key>" + value + "</dict></plist>"))
            << value.substr(0, 30);
    }
}

TEST_F(CoreTest, ABadAssetIsLoggedOnceByName) {
    ASSERT_TRUE(writeFile(folder / "broken.plist", "<plist"));
    // Each name is asked for twice, but only the first failure is logged.
    for (const char* const name :
         {"absent.plist", "broken.plist", "absent.plist", "broken.plist"}) {
        EXPECT_FALSE(PropertyList::load(name));
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("absent.plist"), HasSubstr("broken.plist")));
}

TEST_F(CoreTest, AReadIsBoundedAndSaysWhyItFailed) {
    ASSERT_TRUE(writeFile(folder / "three", "abc"));
    ASSERT_TRUE(writeFile(folder / "huge", ""));
    // The file is only given this length, so on most file systems it takes up next to no room. Its
    // size has to be judged before memory is set aside for it.
    std::filesystem::resize_file(folder / "huge", 64LL << 30);
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    // The limit is inclusive: three bytes pass at 3 and fail at 2. The FIFO would keep a reader
    // waiting and /dev/zero never ends, so both are refused by kind. A path that leads through a
    // file is told apart from one that is merely missing.
    const struct {
        std::filesystem::path file;
        std::size_t limit;
        std::string problem;  // empty when it is read
    } cases[] = {
        {folder / "three", 3, ""},
        {folder / "three", 2, "too large (3 bytes)"},
        {folder / "huge", kLargestAsset, "too large (68719476736 bytes)"},
        {folder / "absent", 3, "missing"},
        {folder, 3, "not a regular file (a folder)"},
        {folder / "fifo", 3, "not a regular file (a FIFO)"},
        {"/dev/zero", 3, "not a regular file (a device)"},
        {folder / "three" / "inner", 3, "unreadable (Not a directory)"},
    };
    for (const auto& [file, limit, problem] : cases) {
        const FileBytes read = readFile(file, limit);
        EXPECT_EQ(read.problem, problem) << file;
        // Either all bytes or none: a read that failed hands over no partial content.
        EXPECT_EQ(read.bytes, problem.empty() ? std::optional<std::string>("abc") : std::nullopt);
    }
}

TEST_F(CoreTest, AnAssetThatCannotBeReadIsLoggedWithWhy) {
    ASSERT_TRUE(writeFile(folder / "Arrow.png", ""));
    std::filesystem::resize_file(folder / "Arrow.png", 64LL << 30);
    ASSERT_EQ(mkfifo((folder / "Main_bg.png").c_str(), 0600), 0);
    for (const char* const name : {"Arrow.png", "Main_bg.png", "Arrow.png"}) {
        EXPECT_EQ(files().readAsset(name), std::nullopt);
    }
    EXPECT_THAT(errors, ElementsAre("Arrow.png: too large (68719476736 bytes)",
                                    "Main_bg.png: not a regular file (a FIFO)"));
}

TEST_F(CoreTest, AWriteThatFailsIsReportedAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(writeFile(folder / "kept", "old"));
    {
        // Writes fail for as long as this object lives. The block ends it before the checks, which
        // need a working folder again.
        const NoRoom noRoom;
        EXPECT_FALSE(writeFile(folder / "kept", "new"));
    }
    EXPECT_EQ(readFile(folder / "kept", 3).bytes, "old");
    EXPECT_THAT(errors,
                ElementsAre("cannot write " + (folder / "kept").string() + ": File too large"));
    // The unfinished draft is gone as well.
    EXPECT_THAT(namesIn(folder), ElementsAre("kept"));
}

// Where the draft once was there may be a link to a file of the user's, or a FIFO.
TEST_F(CoreTest, EachWriteDraftsIntoANewFileOfItsOwn) {
    ASSERT_TRUE(writeFile(folder / "mine", "the user's"));
    // Both names are what a fixed ".part" suffix would give. A draft written through the link
    // would overwrite the user's file, and opening the FIFO would wait for a reader.
    std::filesystem::create_symlink(folder / "mine", folder / "settings.json.part");
    ASSERT_EQ(mkfifo((folder / "picture.png.part").c_str(), 0600), 0);
    EXPECT_TRUE(writeFile(folder / "settings.json", "{}"));
    EXPECT_TRUE(writeFile(folder / "picture.png", "png"));
    EXPECT_EQ(readFile(folder / "mine", kLargestList).bytes, "the user's");
    EXPECT_EQ(readFile(folder / "settings.json", kLargestList).bytes, "{}");
    EXPECT_FALSE(is_symlink(folder / "settings.json"));
    EXPECT_EQ(readFile(folder / "picture.png", kLargestList).bytes, "png");
    // What stood under the two draft names is still there, neither used nor tidied away.
    EXPECT_THAT(namesIn(folder), ElementsAre("mine", "picture.png", "picture.png.part",
                                             "settings.json", "settings.json.part"));
}

// As two players on one data folder do.
TEST_F(CoreTest, TwoWritersOfOneFileEachWriteItWhole) {
    const path file = folder / "Image_Save.png";
    // The pictures differ in length and in every byte, so a mixture or a part of one equals
    // neither.
    const std::array<std::string, 2> pictures{std::string(20'000, 'a'), std::string(10'000, 'b')};
    // Atomic because both threads add to it. They only count, and the main thread judges once they
    // are done.
    std::atomic<int> failures = 0;
    const auto write = [&](const std::string& picture) {
        for (int time = 0; time < 100; ++time) failures += writeFile(file, picture) ? 0 : 1;
    };
    std::thread first(write, pictures[0]);
    std::thread second(write, pictures[1]);
    for (int time = 0; time < 200; ++time) {
        const auto seen = readFile(file, kLargestAsset).bytes;
        // Nothing may be there yet when the first reads come before the first finished write.
        if (seen) {
            EXPECT_THAT(*seen, AnyOf(pictures[0], pictures[1]));
        }
    }
    first.join();
    second.join();
    EXPECT_EQ(failures, 0);
    EXPECT_THAT(namesIn(folder), ElementsAre("Image_Save.png"));
}

TEST_F(CoreTest, AWriteReplacesOnlyARegularFileOrALinkItself) {
    ASSERT_TRUE(writeFile(folder / "mine", "the user's"));
    std::filesystem::create_symlink(folder / "mine", folder / "link");
    std::filesystem::create_directory(folder / "folder");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);

    // The link itself is replaced by a regular file, so the file it pointed to keeps its content.
    EXPECT_TRUE(writeFile(folder / "link", "new"));
    // Putting a new file in place of a FIFO would succeed if the kind were not checked first, as
    // renaming over one is allowed.
    EXPECT_FALSE(writeFile(folder / "folder", "new"));
    EXPECT_FALSE(writeFile(folder / "fifo", "new"));
    EXPECT_EQ(readFile(folder / "mine", kLargestList).bytes, "the user's");
    EXPECT_EQ(readFile(folder / "link", kLargestList).bytes, "new");
    EXPECT_FALSE(is_symlink(folder / "link"));
    EXPECT_TRUE(is_directory(folder / "folder"));
    EXPECT_TRUE(is_fifo(folder / "fifo"));
    const std::string left = ", so it is left as it is";
    EXPECT_THAT(errors, ElementsAre("cannot write " + (folder / "folder").string() +
                                        ": not a regular file (a folder)" + left,
                                    "cannot write " + (folder / "fifo").string() +
                                        ": not a regular file (a FIFO)" + left));
    EXPECT_THAT(namesIn(folder), ElementsAre("fifo", "folder", "link", "mine"));
}

TEST_F(CoreTest, ARewrittenFileKeepsItsPermissionsAndANewOneHasTheUsual) {
    // The mask belongs to the whole process, so it is fixed here for predictable numbers and put
    // back at the end. A new file then gets 0666 without 022, which is 0644.
    const mode_t saved = umask(022);
    const auto permissions = [](const path& file) {
        // The word struct is needed because a function has the same name.
        struct stat status {};
        EXPECT_EQ(stat(file.c_str(), &status), 0);
        return status.st_mode & 0777;
    };
    // 0664 has a bit that the mask would take away, so the mode has to be set outright. 0444
    // forbids writing to the file, yet it can be replaced, since that needs only rights on the
    // folder.
    for (const mode_t kept : std::array<mode_t, 3>{0600, 0664, 0444}) {
        const path file = folder / format("%o", kept);
        ASSERT_TRUE(writeFile(file, "old"));
        ASSERT_EQ(chmod(file.c_str(), kept), 0);
        EXPECT_TRUE(writeFile(file, "new"));
        EXPECT_EQ(permissions(file), kept);
    }
    ASSERT_TRUE(writeFile(folder / "mine", "the user's"));
    ASSERT_EQ(chmod((folder / "mine").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "mine", folder / "link");
    EXPECT_TRUE(writeFile(folder / "link", "new"));
    // Taking the target's 0600 would mean that the link had been followed.
    EXPECT_EQ(permissions(folder / "link"), 0644);  // the link had none of its own
    EXPECT_EQ(permissions(folder / "mine"), 0600);
    umask(saved);
}

// As two players that snap in the same second do.
TEST_F(CoreTest, ANewFileTakesTheNextNameRatherThanReplaceOneThatTookItsNameMeanwhile) {
    ASSERT_TRUE(writeFile(folder / "2.png", "an earlier picture"));
    const auto nameOf = [&](int copy) {
        const path name = folder / format("%d.png", copy);
        // The other file appears after the name has been asked for and before it is used. Checking
        // beforehand that a name is free is therefore not enough: creating the file must itself
        // fail if the name is taken. Copy 1 is lost this way, 2 was there before, and 3 is free.
        if (copy == 1) {
            EXPECT_TRUE(writeFile(name, "another child's"));
        }
        return name;
    };
    EXPECT_EQ(writeNewFile(nameOf, "mine"), folder / "3.png");
    EXPECT_EQ(readFile(folder / "1.png", kLargestList).bytes, "another child's");
    EXPECT_EQ(readFile(folder / "2.png", kLargestList).bytes, "an earlier picture");
    EXPECT_EQ(readFile(folder / "3.png", kLargestList).bytes, "mine");
    EXPECT_THAT(namesIn(folder), ElementsAre("1.png", "2.png", "3.png"));

    // This fails for a reason that no other name would cure, so the search has to give up after
    // the first name instead of counting on for ever. The single message, with the path of copy 1,
    // shows that it does.
    const auto inFile = [&](int) { return folder / "1.png" / "a.png"; };
    EXPECT_EQ(writeNewFile(inFile, "mine"), std::nullopt);
    EXPECT_THAT(errors, ElementsAre("cannot write " + inFile(1).string() + ": Not a directory"));
}

TEST_F(CoreTest, AFolderThatCannotBeMadeOrWrittenToIsNamedAsPlainText) {
    ASSERT_TRUE(writeFile(folder / "file", ""));
    // A folder name may hold an escape sequence and a line break. Logged as they are, they would
    // colour a terminal and split the message in two.
    const std::filesystem::path inFile = folder / "file" / "\x1b[31mred\nsecond";
    EXPECT_FALSE(makeFolder(inFile));
    EXPECT_FALSE(writeFile(inFile / "settings.json", "{}"));
    const std::string shown = folder.string() + "/file/\\x1b[31mred\\x0asecond";
    EXPECT_THAT(errors, ElementsAre(StartsWith("cannot make " + shown + ": Not a directory"),
                                    StartsWith("cannot write " + shown + "/settings.json: ")));
}

TEST_F(CoreTest, PrintableTextKeepsEveryLanguageAndEscapesWhatIsNoText) {
    // Valid UTF-8 stays as it is, but control characters are escaped, including U+0080 to U+009F;
    // U+00A0, just after them, is kept. Bytes that form no valid character are escaped one by one.
    // A backslash is doubled, so an escape in the result cannot be mistaken for the same
    // characters in the input. The second entry gives its length, 18, because it ends in a zero
    // byte.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/andré/Держи/海 م 😀", "/home/andré/Держи/海 م 😀"},
        {std::string("tab\tline\nDEL\x7f nul\0", 18), R"(tab\x09line\x0aDEL\x7f nul\x00)"},
        {"C1 \xc2\x85 \xc2\x9f, space \xc2\xa0", "C1 \\xc2\\x85 \\xc2\\x9f, space \xc2\xa0"},
        {"not an escape: \\x41", "not an escape: \\\\x41"},
        {"cut \xc3", "cut \\xc3"},
        {"lone \xa9 and \xbe", "lone \\xa9 and \\xbe"},
        {"overlong \xc0\xaf \xe0\x80\xaf", R"(overlong \xc0\xaf \xe0\x80\xaf)"},
        {"surrogate \xed\xa0\x80", R"(surrogate \xed\xa0\x80)"},
        {"last \xf4\x8f\xbf\xbf, beyond \xf4\x90\x80\x80",
         "last \xf4\x8f\xbf\xbf, beyond \\xf4\\x90\\x80\\x80"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(printable(bytes), text) << text;
}

TEST_F(CoreTest, AFailedAssertionIsLoggedAndCarriesOn) {
    Node* const child = scene->addChild(Node::create());
    // The child already has a parent, which the assertion forbids. The call then returns without
    // moving it, and one failure makes two log entries.
    Node::create()->addChild(child);
    EXPECT_EQ(child->parent(), scene);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Assert failed: "), HasSubstr("Node.cpp function:")));
}

TEST_F(CoreTest, ASeedRepeatsTheRandomNumbers) {
    const auto drawWith = [](std::uint32_t seed) {
        seedRandom(seed);
        // Two numbers are drawn so that the sequence is compared and not just its start.
        return std::array{randomNumber(), randomNumber()};
    };
    EXPECT_EQ(drawWith(1), drawWith(1));
    EXPECT_NE(drawWith(1), drawWith(2));
}

TEST_F(CoreTest, AnObserverHearsItsEventWhileItIsKept) {
    int heard = 0;
    // The observer lasts as long as the returned subscription, so dropping that value would end it
    // at once. The callback refers to the counter, which is declared first and so outlives it.
    auto subscription = notifications().observe("mine", [&] { ++heard; });
    notifications().post("mine");
    notifications().post("other");
    subscription.reset();
    notifications().post("mine");
    // Only the first post counts: the second has another name, and the third comes after the
    // subscription was given up.
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace engine
