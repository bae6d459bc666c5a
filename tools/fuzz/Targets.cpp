/*
 * Feeds arbitrary bytes to the game's loaders, one target for each kind of input. A typical target
 * puts the bytes into the sandbox under the name that the game will ask for, starts a runtime on
 * that folder, puts what it loaded on the stage and plays some frames. The bytes have to be in
 * place before the runtime starts. A claim that fails aborts the process.
 */
#include "tools/fuzz/Targets.h"

#include <arpa/inet.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Classes/shell/GameLanguage.h"
#include "Classes/shell/Globals.h"
#include "engine/audio/Audio.h"
#include "engine/audio/DeviceBackend.h"
#include "engine/audio/Mp3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Batcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Files.h"
#include "engine/storage/Pack.h"
#include "engine/storage/Settings.h"
#include "tools/playback/Script.h"

namespace fuzz {
namespace {

using namespace engine;

// Aborts instead of throwing, so that no handler on the way can swallow a broken claim, and a
// fuzzing engine sees a crash.
void require(bool condition, const char* claim) {
    if (condition) return;
    std::cerr << "It does not hold that " << claim << '\n';
    std::abort();
}

template <class T>
T* putOnStage(T* node) {
    Scene* const scene = Scene::create();
    scene->addChild(node)->setPosition(kWindowCentre);
    director().replaceScene(scene);
    return node;
}

// Goes as far as the triangles that GL would be given.
void playFrames(int count) {
    constexpr double kLongestFrame = 0.1;
    const auto buildBatches = [](Scene& scene) {
        DrawList list;
        scene.visit(list, {});
        Batcher batcher;
        batcher.build(list);
        for (const Batcher::Vertex& vertex : batcher.vertices()) {
            // A vertex may lie far outside the window; only infinity and NaN break the claim.
            require(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y),
                    "every vertex has a place");
        }
    };
    while (count-- > 0) director().frame(kLongestFrame, buildBatches);
}

// Hardly a mutation would get past the checksums otherwise.
std::string withRightChecksums(std::string png) {
    // After the signature, a PNG is a row of chunks: length, type, data and checksum, of which all
    // but the data take four bytes. With a length of 13, the chunk at 8 has a body of 17, its
    // checksum at 29 and its successor at 33.
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kField = 4;
    for (std::size_t chunk = kSignature; chunk + 3 * kField <= png.size();) {
        std::uint32_t field = 0;
        std::memcpy(&field, &png[chunk], kField);
        const std::size_t body = kField + ntohl(field);
        // A mutated length can point past the end. The rest is then left as it is, since there is
        // no telling where the next chunk begins.
        if (chunk + body + 2 * kField > png.size()) break;
        // The checksum covers the type and the data but not the length, and is stored with its
        // high byte first. The copies through memcpy are needed because a chunk can start at any
        // offset.
        field = htonl(crc32_z(0, reinterpret_cast<const Bytef*>(&png[chunk + kField]), body));
        std::memcpy(&png[chunk + kField + body], &field, kField);
        chunk += body + 2 * kField;
    }
    return png;
}

// The repaired copy gets past the checksums to the decoding behind them, while the raw one also
// tries wrong checksums.
void png(const Sandbox& sandbox, std::string_view bytes) {
    sandbox.put("subject.png", withRightChecksums(std::string(bytes)));
    sandbox.put("raw.png", bytes);
    const Runtime runtime(sandbox.setup());
    Sprite* const sprite = putOnStage(Sprite::create("subject.png"));
    sprite->addChild(Sprite::create("raw.png"))->setRotation(30);
    playFrames(1);
}

void mp3(const Sandbox& sandbox, std::string_view bytes) {
    // Bytes that are not a whole MP3 end here, before a file is written or a device opened.
    if (!isWholeMp3(bytes)) return;
    sandbox.put("subject.mp3", bytes);
    const Runtime runtime(sandbox.setup());
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/true);
    audio().setBackend(openSoundDevice());
    audio().playEffect("subject.mp3");
    audio().playMusic("subject.mp3");
}

// Expects both subject.atlas and subject.json in the sandbox. Plays every animation that the
// skeleton names, then draws it once more in its setup pose with the track cleared.
void animateSubject(const Sandbox& sandbox) {
    const Runtime runtime(sandbox.setup());
    SkeletonAnimation* const skeleton = putOnStage(SkeletonAnimation::create("subject"));
    playFrames(1);
    // The reference keeps the data alive while the loop walks through its animations.
    const Ref<SkeletonData> data = SkeletonData::named("subject");
    for (bool flipped = false; const auto& [name, animation] : data->animations) {
        skeleton->set(name, Play::once);
        skeleton->queue(name, Play::loop);
        playFrames(1);
        // One and a half lengths go past the end of the single play and into the loop: for an
        // animation of 2 s, a step of 3 s ends about halfway through the second round.
        skeleton->update(1.5f * animation.length);
        flipped = !flipped;
        skeleton->setFlippedX(flipped);
        skeleton->setScale(flipped ? 0.2f : 1);
        playFrames(1);
    }
    skeleton->clearTrack();
    skeleton->setToSetupPose();
    playFrames(1);
}

// Serves every skeleton of the pack, from a page that takes no time to decode.
std::string atlasOfAllPictures() {
    nlohmann::json atlas{{"pages", {"White_square1.png"}}};
    for (const auto& file : std::filesystem::directory_iterator(SUNQUILL_PACK_DIR)) {
        if (file.path().extension() != ".atlas") continue;
        const auto pictures =
            nlohmann::json::parse(readFile(file, kLargestAsset).bytes.value()).at("pictures");
        for (const auto& picture : pictures.items()) {
            atlas["pictures"][picture.key()] = {0, 0, 2, 2, 0, 0};
        }
    }
    return atlas.dump();
}

void skeleton(const Sandbox& sandbox, std::string_view bytes) {
    // Built once for the process, as it reads every atlas of the pack and does not depend on the
    // input.
    static const std::string kAtlas = atlasOfAllPictures();
    sandbox.put("subject.atlas", kAtlas);
    sandbox.put("subject.json", bytes);
    animateSubject(sandbox);
}

// The reverse of the skeleton target: here the skeleton is a fixed one from the pack, and the
// atlas varies.
void atlas(const Sandbox& sandbox, std::string_view bytes) {
    sandbox.put("subject.atlas", bytes);
    sandbox.put("subject.json",
                readFile(SUNQUILL_PACK_DIR "/orange_Butterfly.json", kLargestAsset).bytes.value());
    animateSubject(sandbox);
}

void particles(const Sandbox& sandbox, std::string_view bytes) {
    sandbox.put("subject.plist", bytes);
    const Runtime runtime(sandbox.setup());
    const Ref<ParticleSystem> system = putOnStage(ParticleSystem::create("subject.plist"));
    playFrames(4);
    // Moves and restarts the system after it has run for four frames, and later draws two more
    // after the stop, so that restarting and running out are both tried.
    system->setPosition({100, 100});
    system->restart();
    playFrames(2);
    system->stop();
    playFrames(2);
}

void fonts(const Sandbox& sandbox, std::string_view bytes) {
    sandbox.put("Fonts.plist", bytes);
    const Runtime runtime(sandbox.setup());
    putOnStage(Label::create("GAS Держи!", "cars", 70));
    playFrames(1);
}

void translations(const Sandbox& sandbox, std::string_view bytes) {
    sandbox.put("MultiLanguage.plist", bytes);
    const Runtime runtime(sandbox.setup());
    std::string text;
    // Looks up one phrase in every language and joins the results, so that a single label has to
    // lay out all of them.
    for (int language = 0; language < sunquill::kLanguageCount; ++language) {
        sunquill::globals().LanguageID = language;
        text += sunquill::ZylMultiLanguageString("HOLD IT!!");
    }
    putOnStage(Label::create(text, "cars", 30));
    playFrames(1);
}

void storedSettings(const Sandbox& sandbox, std::string_view bytes) {
    sandbox.put(Settings::kFileName, bytes);
    const Runtime runtime(sandbox.setup());
    sunquill::announceLaunchLanguage();
    sunquill::settleLanguage();
    sunquill::ZylMultiLanguageString("HOLD IT!!");
    settings().set("written", 7);
    // The value is read through a new Settings object, not the one that was just set, and only
    // once the flush has succeeded.
    require(settings().flush() && Settings().getInt("written") == 7, "a setting is kept");
}

void mark(const Sandbox& sandbox, std::string_view bytes) {
    sandbox.put(kPackMark, bytes);
    const std::string problem = packProblem(sandbox.setup().assetFolder).value_or("");
    // The byte is unsigned so that those of UTF-8 text are not refused: as a signed char, 0xC3
    // would be negative and so less than a space.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    require(std::ranges::none_of(problem, isControl), "a pack is refused in one line");
}

void script(const Sandbox& /*sandbox*/, std::string_view bytes) {
    constexpr int kMostFrames = 600;
    struct OutOfTime {};

    // A shot would be written wherever a mutation says. A mark is read in the same way.
    std::string text(bytes);
    // The loop ends because "mark" shares no letter with "shot", so a replacement cannot form a
    // new match.
    for (std::size_t at; (at = text.find("shot")) != std::string::npos;) {
        text.replace(at, 4, "mark");
    }

    int frames = 0;
    playback::Playback game({.runFrame = [&frames] {
        // Throwing from the frame callback is the way out of a script in the middle of a long
        // wait. The 601st frame does it, and only this type is caught below, so other exceptions
        // still escape.
        if (++frames > kMostFrames) throw OutOfTime();
        director().frame(Director::kFrameSeconds);
    }});
    try {
        std::istringstream lines(text);
        playScript(lines, game);
    } catch (const OutOfTime&) {
        return;  // a script may rightly ask for hours
    }
}

}  // namespace

// Gives null for an unknown name, so the caller must check before calling the target.
Target findTarget(std::string_view name) {
    static const std::map<std::string_view, Target> kTargets{
        {"png", png},
        {"mp3", mp3},
        {"skeleton", skeleton},
        {"atlas", atlas},
        {"particles", particles},
        {"fonts", fonts},
        {"translations", translations},
        {"settings", storedSettings},
        {"mark", mark},
        {"script", script},
    };
    const auto found = kTargets.find(name);
    return found == kTargets.end() ? nullptr : found->second;
}

}  // namespace fuzz
