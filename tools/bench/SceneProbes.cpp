#include <GLES2/gl2.h>

#include "Classes/shell/Globals.h"
#include "Classes/shell/Main_Screen.h"
#include "desktop/FrameClock.h"
#include "desktop/Player.h"
#include "engine/render/Renderer.h"
#include "tests/firstaid/FirstAidPlayer.h"
#include "tools/bench/Probes.h"
#include "tools/bench/Stage.h"

namespace bench {

using namespace sunquill;

namespace {

constexpr double kCelebrationSeconds = 4;

void playThrough(Game& game, const Subject& subject) {
    if (subject.level > 0) game.level(subject.level);
    subject.play(game);
    game.wait(kCelebrationSeconds);
}

Ref<Sprite> blendedPicture() {
    Sprite* const picture = Sprite::create(
        Texture::create(Image(static_cast<int>(kWindowSize.width),
                              static_cast<int>(kWindowSize.height), {200, 100, 50, 128})));
    picture->setPosition(kWindowCentre);
    return picture;
}

}  // namespace

Figures probeFrames(const Subject& subject) {
    // The yardstick is drawn among the frames, so that it meets the same load of the machine.
    constexpr int kYardstickInterval = 10;
    Stage stage;
    const Ref<Sprite> yardstick = blendedPicture();
    drawFully(*yardstick);

    Samples own, whole, picture;
    double dropped = 0;
    stage.afterFrame = [&](const FrameTime& time) {
        if (!subject.isRunningIn(stage.game())) return;
        own.add(time.own);
        whole.add(time.whole);
        // Building a scene has a figure of its own, and the transition hides it.
        if (time.whole > 1000 * Director::kFrameSeconds && !director().isChangingScene()) ++dropped;
        if (stage.game().frameCount() % kYardstickInterval == 0) {
            picture.add(timeOf([&] { drawFully(*yardstick); }));
        }
    };
    playThrough(stage.game(), subject);
    return {{"frames", whole.count()},   {"own99", own.percentile(99)},
            {"mean", whole.mean()},      {"whole99", whole.percentile(99)},
            {"picture", picture.mean()}, {"dropped", dropped},
            {"worst", whole.worst()}};
}

Figures probeBuilding(const Subject& subject) {
    Stage stage;
    drawFully(*blendedPicture());  // makes the context, which belongs to the start-up
    globals().RunningPhase = globals().Which_Page = std::max(subject.level, 1);
    return {{"built", timeOf([&] {
                 director().replaceScene(subject.build());
                 stage.game().frame();
             })}};
}

Figures probeStartUp() {
    const playback::TemporaryFolder home;
    desktop::Window window(/*fullscreen=*/false);
    const desktop::Player player(window, SUNQUILL_PACK_DIR, {"en", home.path(), home.path()});
    desktop::FrameClock clock;
    for (bool isUp = false; !isUp;) {
        director().frame(clock.awaitFrame(), [&](Scene& scene) {
            window.show(scene);
            isUp = dynamic_cast<Main_Screen*>(scene.children().front().get()) != nullptr;
        });
    }
    glFinish();
    return {{"up", nowMs()}};
}

Figures probeAllLevels() {
    Stage stage;
    stage.drawingInterval = 10;
    for (int played = -1; const Subject& subject : subjects()) {
        if (std::exchange(played, subject.level) != subject.level) {
            playThrough(stage.game(), subject);
        }
    }
    return {{"peak", memoryMib("VmHWM:")}};
}

// What is loaded depends on who has come lately, so it is the means over many that are compared.
Figures probePatients() {
    Stage stage;
    Game& game = stage.game();
    stage.drawingInterval = 100;
    game.level(8);
    const auto memoryOver = [&](int patients) {
        Samples memory;
        while (memory.count() < patients) {
            firstaid::playFirstAid(game);
            game.forgetEvents();
            memory.add(memoryMib("VmRSS:"));
        }
        return memory.mean();
    };
    memoryOver(20);  // until every child and every ailment has been seen
    const double before = memoryOver(40);
    memoryOver(160);
    return {{"before", before}, {"after", memoryOver(40)}};
}

}  // namespace bench
