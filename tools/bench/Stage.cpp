/*
 * Runs the game frame by frame and splits the time of each frame into its parts. The game calls
 * back into the stage for every frame and every event; the times go to afterFrame if it is set,
 * and the events to the speaker or to the test's failures.
 */
#include "tools/bench/Stage.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/audio/DeviceBackend.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "tools/bench/Figures.h"

namespace bench {

using namespace engine;

// GL may only queue the commands, so without the wait a timing would miss most of the drawing.
void drawFully(Node& node) {
    renderer().draw(node);
    glFinish();
}

// The speaker is made before the game, whose events use it, and is destroyed after it.
Stage::Stage()
    : speaker_(openSoundDevice()),
      game_({.onEvent = [this](const playback::Event& event) { hear(event); },
             .runFrame = [this] { runFrame(); }}) {}

// The renderer does its steps in one go, so those before GL are first done apart, to time them.
// The whole frame counts them once.
void Stage::runFrame() {
    FrameTime time;
    double drawing = 0;
    double batching = 0;
    const auto draw = [&](Scene& scene) {
        DrawList list;
        batching = timeOf([&] { scene.visit(list, {}); });
        time.decoding = timeOf([&] {
            std::vector<Texture*> shown;
            for (const auto& quad : list.quads()) shown.push_back(quad.texture.get());
            Texture::prepare(shown);
        });
        batching += timeOf([&] { batcher_.build(list); });
        if (game_.frameCount() % drawingInterval == 0) drawing = timeOf([&] { drawFully(scene); });
    };
    const double total = timeOf([&] { director().frame(Director::kFrameSeconds, draw); });
    // With a total of 12 ms, of which batching took 1, decoding 3 and drawing 5, own is 4 and
    // whole is 11.
    time.own = total - drawing - time.decoding;
    time.whole = total - batching;
    if (afterFrame) afterFrame(time);
}

void Stage::hear(const playback::Event& event) {
    using enum playback::Event::Kind;
    if (event.kind == sound) speaker_->playEffect({++latestEffect_, files().assetPath(event.text)});
    if (event.kind == music) speaker_->playMusic(files().assetPath(event.text));
    if (event.kind == error) ADD_FAILURE() << event.line();
}

}  // namespace bench
