/*
 * Checks which MP3 data counts as whole, which channel a new effect gets, and what the sound
 * device does with the game's requests. The device tests write their files first, then open a
 * backend on an SDL driver chosen by name, and read the result from SDL_mixer's own state. The
 * device works on its own thread, so they poll for a state rather than expect it at once. Problems
 * with files arrive in the fixture's list of errors, which is compared whole.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/audio/Channels.h"
#include "engine/audio/DeviceBackend.h"
#include "engine/audio/Mp3.h"
#include "engine/storage/Files.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;

// 144 * 128000 / 44100 is 417.96, rounded down for a frame without padding.
constexpr std::size_t kFrameBytes = 417;

// So many frames of silence, 26 ms each, at 128 kbit/s.
std::string silentMp3(int frames) {
    // Only the header is written out; resize fills the rest of the frame with zeros.
    std::string frame = "\xFF\xFB\x90";
    frame.resize(kFrameBytes);
    std::string bytes;
    while (frames-- > 0) bytes += frame;
    return bytes;
}

// The device's thread works in its own time; the limit only ends a test that has failed.
bool eventually(const std::function<bool()>& condition) {
    // 6000 tries of 5 ms make a limit of about 30 s. The condition is asked once more at the end,
    // so it must not change anything.
    for (int tries = 0; tries < 6000 && !condition(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

bool eventuallyPlaying(int count) {
    // -1 stands for all channels. Music has no channel and is not counted.
    return eventually([=] { return Mix_Playing(-1) == count; });
}

class AudioTest : public EngineTest {
protected:
    void addFile(std::string_view name, std::string_view bytes) {
        ASSERT_TRUE(writeFile(folder / name, bytes));
    }
    static void openDevice(const char* driver) {
        // SDL reads the variable when it opens its audio, so it has to be set before the backend
        // is made.
        setenv("SDL_AUDIODRIVER", driver, true);
        audio().setBackend(openSoundDevice());
    }
};

TEST(Mp3, IsWholeOnlyWithEveryFrame) {
    const std::string recorded =
        readFile(SUNQUILL_PACK_DIR "/CLAP.mp3", kLargestAsset).bytes.value();
    EXPECT_TRUE(isWholeMp3(recorded));
    // Every shorter length is tried, including those that end exactly between two frames, where no
    // frame is visibly cut.
    for (std::size_t length = 0; length < recorded.size(); ++length) {
        ASSERT_FALSE(isWholeMp3(std::string_view(recorded).substr(0, length))) << length;
    }

    // The length is given because the tag contains zero bytes, at which a plain literal would end.
    // Its header announces two more bytes, the "ab".
    const std::string leadingTag("ID3\3\0\0\0\0\0\2ab", 12);
    EXPECT_TRUE(isWholeMp3(leadingTag + silentMp3(2) + "TAG and a title"));
    EXPECT_FALSE(isWholeMp3(leadingTag));
    EXPECT_FALSE(isWholeMp3(silentMp3(2) + "noise" + silentMp3(2)));
    // Each pair of these bytes looks like the beginning of a frame, yet no valid header follows.
    EXPECT_FALSE(isWholeMp3(std::string(1000, '\xFF')));
}

TEST(Channels, TheOldestShortEffectGivesWay) {
    const Effect click{.id = 9};
    const Effect speech{.id = 9, .isVoice = true};
    const Effect voice{.id = 1, .isVoice = true};
    const Effect loop{.id = 2, .loops = true};
    // Lower ids are older. A click takes the default entry before a playing one, then the oldest
    // short effect, here id 3 in channel 3. It never displaces a voice or a loop and gets no
    // channel if there is nothing else, while a voice may take the loop's.
    const struct {
        std::vector<Effect> playing;
        Effect newcomer;
        std::optional<std::size_t> channel;
    } cases[] = {
        {{{.id = 3}, {}}, click, 1},
        {{voice, loop, {.id = 4}, {.id = 3}}, click, 3},
        {{voice, loop}, click, std::nullopt},
        {{voice, loop}, speech, 1},
    };
    for (const auto& [playing, newcomer, channel] : cases) {
        EXPECT_EQ(chooseChannel(playing, newcomer), channel);
    }
}

TEST_F(AudioTest, WithoutADeviceBadFilesAreStillLoggedOnceByName) {
    addFile("good.mp3", silentMp3(3));
    // Two frames are 834 bytes, so the cut at 1000 falls inside the third.
    addFile("cut.mp3", silentMp3(3).substr(0, 1000));
    openDevice("no-such-driver");

    // The second round gives the same answers but adds nothing to the log. A good file gets an id
    // even though no device plays it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_NE(audio().playEffect("good.mp3"), kNoEffect);
        EXPECT_EQ(audio().playEffect("cut.mp3"), kNoEffect);
        audio().playMusic("absent.mp3");
    }
    EXPECT_THAT(errors, ElementsAre(StartsWith("cut.mp3"), StartsWith("absent.mp3")));
}

TEST_F(AudioTest, AListOfVoicesThatCannotBeReadIsLoggedAndTheSoundsPlayOn) {
    addFile("good.mp3", silentMp3(3));
    // Opening a FIFO for reading waits for a writer, so the list has to be recognised as no
    // regular file before it is opened.
    ASSERT_EQ(mkfifo((folder / "voices.txt").c_str(), 0600), 0);
    openDevice("no-such-driver");
    EXPECT_NE(audio().playEffect("good.mp3"), kNoEffect);
    EXPECT_NE(audio().playEffect("good.mp3"), kNoEffect);
    EXPECT_THAT(errors, ElementsAre("voices.txt: not a regular file (a FIFO)"));
}

TEST_F(AudioTest, TheDeviceFollowsIdsVolumesAndPauses) {
    addFile("hum.mp3", silentMp3(4));
    openDevice("dummy");

    const EffectId first = audio().loopEffect("hum.mp3");
    audio().loopEffect("hum.mp3");
    EXPECT_TRUE(eventuallyPlaying(2));
    audio().stopEffect(first);
    EXPECT_TRUE(eventuallyPlaying(1));

    audio().loopEffect("hum.mp3");  // takes the channel that `first` had
    // The id is out of date by now. Stopping it again must not silence the newcomer in the same
    // channel.
    audio().stopEffect(first);
    audio().setEffectsVolume(0);
    // The volume was requested after the stop, so once it shows, the stop has been dealt with too
    // and the count can be read without polling.
    EXPECT_TRUE(eventually([] { return Mix_Volume(-1, -1) == 0; }));
    EXPECT_EQ(Mix_Playing(-1), 2);

    audio().playMusic("hum.mp3");
    audio().pauseMusic();
    audio().stopAllEffects();
    EXPECT_TRUE(eventuallyPlaying(0));
    // SDL_mixer counts paused music as playing, so this says that stopping the effects left the
    // music loaded and paused.
    EXPECT_TRUE(Mix_PlayingMusic() && Mix_PausedMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    audio().resumeMusic();
    EXPECT_TRUE(eventually([] { return !Mix_PausedMusic(); }));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(AudioTest, AVoiceOutlastsAFloodOfEffectsAndTheCache) {
    addFile("voices.txt", "WELL DONE .mp3\n");
    addFile("WELL DONE .mp3", silentMp3(3000));  // more than the cache holds
    addFile("click.mp3", silentMp3(400));
    openDevice("dummy");

    audio().playEffect("WELL DONE .mp3");
    // More clicks than there are channels, so some must give way to others; stopping those later
    // does nothing. Each lasts about 10 s and the voice 78 s, so the one sound left at the end is
    // the voice.
    std::vector<EffectId> clicks(40);
    for (EffectId& click : clicks) click = audio().playEffect("click.mp3");
    for (const EffectId click : clicks) audio().stopEffect(click);
    audio().setEffectsVolume(0);
    ASSERT_TRUE(eventually([] { return Mix_Volume(-1, -1) == 0; }));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// The device reads a sound again whenever it decodes it, as it does once the cache has let it go,
// and through the same bounded read: what is then in its place is named, and the sound plays on.
TEST_F(AudioTest, TheDeviceReadsASoundAgainAndNamesWhatTookItsPlace) {
    addFile("SUNQUILL.mp3", silentMp3(3000));  // more than the cache holds
    addFile("music.mp3", silentMp3(40));
    addFile("click.mp3", silentMp3(4));
    openDevice("dummy");
    audio().playEffect("SUNQUILL.mp3");
    audio().playMusic("music.mp3");
    // Both must have been read and started before their files are swapped, or the first read would
    // already meet the FIFOs.
    ASSERT_TRUE(eventually([] { return Mix_Playing(-1) == 1 && Mix_PlayingMusic(); }));

    for (const char* const name : {"SUNQUILL.mp3", "music.mp3"}) {
        const std::filesystem::path file = folder / name;
        ASSERT_TRUE(std::filesystem::remove(file));
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    }
    audio().stopAllEffects();
    ASSERT_TRUE(eventuallyPlaying(0));
    audio().playEffect("SUNQUILL.mp3");
    audio().playMusic("music.mp3");
    // Requested last, so once it plays the two before it have been dealt with and have failed.
    audio().loopEffect("click.mp3");
    EXPECT_TRUE(eventuallyPlaying(1));
    EXPECT_FALSE(Mix_PlayingMusic());

    audio().setEffectsVolume(1);  // the game's next request brings what the device found
    EXPECT_THAT(errors, ElementsAre("SUNQUILL.mp3: not a regular file (a FIFO)",
                                    "music.mp3: not a regular file (a FIFO)"));
    // A device that opened a FIFO would wait for a writer for ever, and so would its end.
    for (const char* const name : {"SUNQUILL.mp3", "music.mp3"}) {
        // Opening the writing end releases a reader that is stuck. With no reader, O_NONBLOCK
        // makes open fail at once, and close merely refuses the -1.
        close(open((folder / name).c_str(), O_WRONLY | O_NONBLOCK));
    }
}

}  // namespace
}  // namespace engine
