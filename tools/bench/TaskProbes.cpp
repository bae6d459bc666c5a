/*
 * Measures single tasks of the game: sounds, the vacuum, the canvas and the snapshot. A probe
 * brings the game to the state it needs, then times either a call by itself or one part of the
 * frames that pass meanwhile. The expectations check that the play had its effect, since a tool
 * that was dropped or a fill that did nothing would give figures that look good. They do not stop
 * the probe, but they mark the run as failed.
 */
#include <gtest/gtest.h>

#include "Classes/kit/FloodFill.h"
#include "Classes/shell/demoClass.h"
#include "engine/audio/Decoding.h"
#include "engine/audio/DeviceBackend.h"
#include "engine/audio/Mp3.h"
#include "engine/storage/Files.h"
#include "tests/bedroom/BedroomPlayer.h"
#include "tools/bench/Probes.h"
#include "tools/bench/Stage.h"

namespace bench {

using namespace sunquill;

namespace {

// Collects one part of the times, chosen by a pointer to member, from just the frames that run
// during play. The hook refers to the local samples, so it has to be gone before they are
// returned.
Samples timeFrames(Stage& stage, double FrameTime::*part, const std::function<void()>& play) {
    Samples samples;
    stage.afterFrame = [&](const FrameTime& time) { samples.add(time.*part); };
    play();
    stage.afterFrame = nullptr;
    return samples;
}

}  // namespace

Figures probeSounds() {
    constexpr std::string_view kMusic = "screeen 2.mp3";  // streamed, and never decoded whole
    const Runtime runtime({.assetFolder = SUNQUILL_PACK_DIR});
    audio().setBackend(openSoundDevice());
    std::vector<std::filesystem::path> effects;
    for (const auto& file : std::filesystem::directory_iterator(SUNQUILL_PACK_DIR)) {
        const std::string name = file.path().filename();
        if (name.ends_with(".mp3") && name != kMusic) effects.push_back(file.path());
    }

    // One after the other: the decoder must not be used here while the audio thread uses it.
    Samples asking, decoding;
    for (const auto& file : effects) {
        const std::string bytes = readWholeMp3(file).bytes.value();
        decoding.add(timeOf([&] { decodeEffect(bytes); }));
    }
    // Each file is asked for once, so every request timed here is the first for its sound.
    for (const auto& file : effects) {
        asking.add(timeOf([&] { audio().playEffect(file.filename().string()); }));
    }
    return {{"asking", asking.worst()}, {"decoding", decoding.worst()}};
}

Figures probeVacuum() {
    constexpr const char* kVacuum = "phase2_tool-hand.png";
    constexpr Point kCleanFloor{500, 450};
    constexpr double kSettleSeconds = 10;
    Stage stage;
    Game& game = stage.game();
    stage.drawingInterval = 10;
    game.level(2);
    bedroom::playBedroomUntil(game, kVacuum);

    // The first ten seconds go untimed, so that what came before can die down, and the next ten
    // give the median. Both ends of the comparison use it, with the vacuum not held.
    const auto settledFrame = [&] {
        game.wait(kSettleSeconds);
        return timeFrames(stage, &FrameTime::own, [&] { game.wait(kSettleSeconds); }).median();
    };
    const double before = settledFrame();
    game.down(centreOf(*game.shown(kVacuum)));
    game.move(kCleanFloor);
    const Samples moving = timeFrames(stage, &FrameTime::own, [&] { game.rub(kCleanFloor, 2000); });
    EXPECT_TRUE(game.shown("phase2_tool-used.png")) << "the vacuum was not held to the end";
    game.up();
    return {{"before", before}, {"moving99", moving.percentile(99)}, {"after", settledFrame()}};
}

// The worst case: a picture without lines, and the big brush moved fast.
Figures probeCanvas() {
    constexpr int kFills = 100;
    constexpr int kMoves = 1000;
    constexpr Point kStart{300, 200};
    constexpr Point kMove{80, 60};
    constexpr Point kCorner{40, 45};
    Stage stage;
    Game& game = stage.game();
    director().replaceScene(FloodFill::scene());
    auto* const canvas = game.layer<FloodFill>();
    canvas->createTexture("White_square1.png");
    paintMode() = {.paint_work_problem_solve = true, .rand_texture_work = true};

    Samples fills;
    while (fills.count() < kFills) {
        game.tap(kStart);  // which also picks a new colour
        const Pixel before = canvas->pixelAt(kCorner);
        // Called directly, so that the fill is timed without the rest of a frame. Of 100 fills the
        // 99th percentile is index 98, the second slowest.
        fills.add(timeOf([&] { canvas->Touch_Action(); }));
        EXPECT_NE(canvas->pixelAt(kCorner), before) << "the fill did not reach the corner";
        canvas->TouchOn();
    }

    canvas->brushSprite->setScale(2);
    game.tap(kStart);
    game.down(kStart);
    const Samples moves = timeFrames(stage, &FrameTime::own, [&] {
        // Even moves go out to (380, 260) and odd ones come back, each over 100 units, since 80
        // and 60 are the sides of a right angle.
        for (int move = 0; move < kMoves; ++move) game.move(move % 2 ? kStart : kStart + kMove);
    });
    EXPECT_NE(canvas->pixelAt(kStart + kMove), canvas->pixelAt(kCorner)) << "nothing was painted";
    return {{"fill99", fills.percentile(99)}, {"brush99", moves.percentile(99)}};
}

Figures probeSnapshot() {
    Stage stage;
    Game& game = stage.game();
    game.level(1);
    game.wait(2);
    game.tapPicture("Setting_1.png");
    game.wait(3);
    // The slowest whole frame in the second after the tap is the one reported.
    const Samples frames = timeFrames(stage, &FrameTime::whole, [&] {
        game.tapPicture("Setting_5.png");
        game.wait(1);
    });
    EXPECT_TRUE(exists(files().writablePath(kSavedPicture)));
    return {{"worst", frames.worst()}};
}

}  // namespace bench
