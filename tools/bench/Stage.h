#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/render/Batcher.h"
#include "tests/support/Game.h"

namespace bench {

struct FrameTime {
    double own = 0;       // input, actions, timers, skeletons, particles and building the batches
    double decoding = 0;  // of pictures that show for the first time
    double whole = 0;     // those two, and drawing until GL has finished
};

// Draws the node, and waits until GL has finished.
void drawFully(engine::Node& node);

// The game, with its frames drawn and timed and its effects decoded and mixed.
class Stage {
public:
    Stage();

    sunquill::Game& game() { return game_; }

    // For long runs, GL is given only one frame in so many.
    int drawingInterval = 1;
    std::function<void(const FrameTime&)> afterFrame;

private:
    void runFrame();
    void hear(const playback::Event& event);

    std::unique_ptr<engine::AudioBackend> speaker_;
    engine::EffectId latestEffect_ = engine::kNoEffect;
    engine::Batcher batcher_;
    sunquill::Game game_;
};

}  // namespace bench
