/*
 * Checks that a folder is accepted as a baked pack only when its mark and files agree, and that
 * the built pack passes and loads. The refusal tests make small packs in the temporary folder,
 * spoil one thing in each and compare what packProblem() says. Every refusal must fit on one line
 * and show odd bytes as plain text. The last two tests read the real pack: one compares its mark
 * with the folder, the other sends each file to the loader for its extension.
 */
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/audio/Decoding.h"
#include "engine/audio/DeviceBackend.h"
#include "engine/core/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Files.h"
#include "engine/storage/Pack.h"
#include "engine/storage/PropertyList.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using std::filesystem::path;
using testing::AllOf;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

// True says only that a texture was got. What goes wrong in preparing it and is logged as an error
// is caught by the check of errors in EveryBakedFileLoads.
bool picture(const path& name) {
    Texture* const texture = textures().get(name.string());
    if (texture) Texture::prepare({&texture, 1});
    return texture != nullptr;
}

// The device decodes in its own time, so its decoder is asked here as well.
bool sound(const path& name) {
    // A missing file becomes empty bytes, which have to fail in the decoder or by their length.
    const auto bytes = files().readAsset(name.string());
    const DecodedEffect decoded = decodeEffect(bytes.value_or(""));
    return decoded && decoded->alen > 0 && audio().playEffect(name.string()) != kNoEffect;
}

// A skeleton's .json and .atlas share a stem, so either file leads to the same skeleton being
// loaded.
bool skeleton(const path& name) { return !SkeletonData::named(name.stem())->bones.empty(); }

bool propertyList(const path& name) {
    const auto root = PropertyList::load(name.string());
    if (!root) return false;
    // A list without emitters need only parse. One with them must also make a particle system that
    // has something left to show.
    return !(*root)["emitters"].exists() || !ParticleSystem::create(name.string())->isFinished();
}

using PackTest = EngineTest;

// One line, with no control character to colour the terminal.
MATCHER(IsOneLine, "") {
    // Taken as unsigned, the bytes of UTF-8 letters lie above the control characters and pass; as
    // signed values they could be negative and count as below the space.
    return std::ranges::none_of(arg, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

TEST_F(PackTest, IsRefusedInOneLineUnlessItHoldsEveryFileThatItsMarkNames) {
    const std::vector<std::string> names{"a.png", "b\xbe.png", "c.png"};
    const std::string mark = packMark(names);
    const std::string stale = "does not list its files (one baked by an older Sunquill does not)";
    const std::string damaged = "its sunquill.pack is damaged: rebuild it with ./play";
    const std::string foreign = ", which is no file of its own folder: rebuild it with ./play";
    // It exists beside the packs, so ../beside is refused for where it lies and not for being
    // absent.
    ASSERT_TRUE(writeFile(folder / "beside", ""));
    const struct {
        std::optional<std::string> mark;
        std::vector<std::string> files;
        // Cases run from a whole pack through lacking files, marks that list nothing, cut or
        // extended marks and names that lead out of the folder. A name ending in a carriage return
        // is damage even when the file exists and packMark() wrote the mark.
        std::string refusal;  // empty when it is whole
    } cases[] = {
        {mark, names, ""},
        {mark, {"a.png", "c.png"}, "is not a whole Sunquill pack, as it lacks b\\xbe.png: "},
        {mark, {}, "lacks a.png"},
        {"Sunquill's pictures, sounds, skeletons and texts, baked.\n", names, stale},
        {"", names, stale},
        {mark.substr(0, mark.size() - 1), names, damaged},
        {mark.substr(0, mark.find("c.png")), names, damaged},
        {mark + "d.png\n", names, damaged},
        {packMark({"a.png\r"}), {"a.png\r"}, damaged},
        {packMark({}), {}, "its sunquill.pack lists no file: "},
        {packMark({"a.png", ""}), {"a.png"}, "its sunquill.pack lists an empty name: "},
        {packMark({"../beside"}), {}, "its sunquill.pack lists ../beside" + foreign},
        {packMark({"/etc/passwd"}), {}, "lists /etc/passwd" + foreign},
        {packMark({"."}), {}, "lists ." + foreign},
        {packMark({".."}), {}, "lists .." + foreign},
        {std::nullopt, names, "is not a baked Sunquill pack, as it has no sunquill.pack"},
    };
    int number = 0;
    for (const auto& [markText, files, refusal] : cases) {
        // A folder for each case keeps the files of one from completing another; its number also
        // tells which case failed.
        const path pack = folder / std::to_string(++number);
        std::filesystem::create_directory(pack);
        // No mark at all and an empty mark are different cases with different refusals.
        if (markText) {
            ASSERT_TRUE(writeFile(pack / kPackMark, *markText));
        }
        for (const std::string& file : files) ASSERT_TRUE(writeFile(pack / file, ""));

        const auto problem = packProblem(pack);
        if (refusal.empty()) {
            EXPECT_EQ(problem, std::nullopt) << number;
        } else {
            EXPECT_THAT(problem,
                        Optional(AllOf(StartsWith(pack.string()), HasSubstr(refusal), IsOneLine())))
                << number;
        }
    }
}

// Nothing is read that is not a regular file, nor more of a file than a mark could hold.
TEST_F(PackTest, IsRefusedInOneLineForAMarkOrFileThatIsNoPlainFile) {
    // Makes a pack whose only lack is b.png, then lets the case put something odd there or spoil
    // the mark. In the mark cases b.png is still absent, yet the refusal speaks of the mark, so
    // the mark is judged first.
    const auto odd = [this](const char* name, const std::function<void(const path&)>& make) {
        const path pack = folder / name;
        std::filesystem::create_directory(pack);
        EXPECT_TRUE(writeFile(pack / kPackMark, packMark({"a.png", "b.png"})));
        EXPECT_TRUE(writeFile(pack / "a.png", ""));
        make(pack);
        return pack;
    };
    // Opening a FIFO to read waits for a writer, and /dev/zero has no end, so a check that read
    // them would hang. The link is judged by what it points to. The huge mark is 64 << 30 =
    // 68719476736 bytes, and needs LL because an int cannot hold it.
    const std::pair<path, std::string> cases[] = {
        {odd("folder", [](const path& pack) { create_directory(pack / "b.png"); }),
         "is not a whole Sunquill pack, as its b.png is not a regular file (a folder): "},
        {odd("fifo", [](const path& pack) { mkfifo((pack / "b.png").c_str(), 0600); }),
         "its b.png is not a regular file (a FIFO): "},
        {odd("device", [](const path& pack) { create_symlink("/dev/zero", pack / "b.png"); }),
         "its b.png is not a regular file (a device): "},
        {odd("huge mark", [](const path& pack) { resize_file(pack / kPackMark, 64LL << 30); }),
         "cannot be played, as its sunquill.pack is too large (68719476736 bytes)"},
        {odd("fifo mark",
             [](const path& pack) {
                 // mkfifo() fails on a name that is taken, so the mark has to go first.
                 std::filesystem::remove(pack / kPackMark);
                 mkfifo((pack / kPackMark).c_str(), 0600);
             }),
         "cannot be played, as its sunquill.pack is not a regular file (a FIFO)"},
    };
    for (const auto& [pack, refusal] : cases) {
        EXPECT_THAT(packProblem(pack),
                    Optional(AllOf(StartsWith(pack.string()), HasSubstr(refusal), IsOneLine())));
    }
}

TEST_F(PackTest, NamesItsFolderAsPlainText) {
    ASSERT_TRUE(makeFolder(folder / "\xbe"));
    // Valid UTF-8 stays as it is. Control characters and the stray byte 0xbe become \x and two
    // digits, and a backslash is doubled so that it cannot be mistaken for the start of such an
    // escape.
    const std::pair<path, std::string> cases[] = {
        {"", "an empty folder name holds no pack"},
        {folder / "andré \\", "there is no folder at " + folder.string() + "/andré \\\\"},
        {folder / "\x1b[31mred\nsecond",
         "there is no folder at " + folder.string() + "/\\x1b[31mred\\x0asecond"},
        {folder / "\xbe", folder.string() + "/\\xbe is not a baked Sunquill pack"},
    };
    for (const auto& [name, refusal] : cases) {
        EXPECT_THAT(packProblem(name), Optional(AllOf(HasSubstr(refusal), IsOneLine())));
    }
}

// The mark names what the bake made: every file of the pack but itself.
TEST_F(PackTest, TheBuiltPackIsWholeAndItsMarkNamesEveryFile) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(SUNQUILL_PACK_DIR)) {
        if (file.path().filename() != kPackMark) names.push_back(file.path().filename());
    }
    // A directory is listed in no set order, while the mark is compared byte for byte with the
    // names sorted.
    std::ranges::sort(names);
    EXPECT_EQ(readFile(path(SUNQUILL_PACK_DIR) / kPackMark, kLargestList).bytes, packMark(names));
    EXPECT_EQ(packProblem(SUNQUILL_PACK_DIR), std::nullopt);
}

TEST_F(PackTest, EveryBakedFileLoads) {
    const std::map<path, bool (*)(const path&)> loaders{{".png", picture},
                                                        {".mp3", sound},
                                                        {".json", skeleton},
                                                        {".atlas", skeleton},
                                                        {".plist", propertyList}};
    files().setAssetFolder(SUNQUILL_PACK_DIR);
    // SDL reads the driver's name when its audio is opened, so it must be set first; the dummy
    // driver needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto device = openSoundDevice();

    for (const auto& file : std::filesystem::directory_iterator(SUNQUILL_PACK_DIR)) {
        const path name = file.path().filename();
        if (name == "voices.txt") continue;  // read with the first sound
        if (name == kPackMark) continue;
        // A kind of file without a loader fails the test instead of being passed over, and at()
        // below then finds its entry.
        ASSERT_TRUE(loaders.contains(name.extension())) << name;
        EXPECT_TRUE(loaders.at(name.extension())(name)) << name;
    }
    // A loader can return true and still have logged an error.
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
