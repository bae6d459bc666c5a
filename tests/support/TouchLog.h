/*
 * Records the touches and back key presses that reach a layer, so that a test can compare them
 * with what it expects. Touches go through one helper, which adds a line of text and a point for
 * each finger.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/scene/Layer.h"

namespace sunquill {

// A layer that writes down the input that reaches it: "down 0 10,20", "back".
class TouchLog final : public engine::Layer {
public:
    TouchLog() {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    void touchesBegan(engine::Touches touches) override { note("down", touches); }
    void touchesMoved(engine::Touches touches) override { note("move", touches); }
    void touchesEnded(engine::Touches touches) override { note("up", touches); }
    void touchesCancelled(engine::Touches touches) override { note("cancel", touches); }
    void keyBackClicked() override { lines.emplace_back("back"); }

    std::vector<std::string> lines;
    std::vector<engine::Point> places;

private:
    void note(const char* what, engine::Touches touches) {
        for (const engine::Touch& touch : touches) {
            // The point is kept unrounded, while the text shows whole numbers. A back key press
            // adds a line but no place, so the two lists stop matching by index after one.
            const auto [x, y] = places.emplace_back(touch.location);
            lines.push_back(engine::format("%s %d %.0f,%.0f", what, touch.finger, x, y));
        }
    }
};

}  // namespace sunquill
