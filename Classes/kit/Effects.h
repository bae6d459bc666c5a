#pragma once

#include "Classes/kit/Engine.h"

namespace sunquill {

// Canned wobbles. Each takes two times in seconds, and runs beside the node's other actions.
class Effects {
public:
    // Five steps of `step` seconds each: big, tall, wide, tall, at rest.
    static void ShakingJelly_Square(Node* node, float step, float /*unused*/) {
        node->run(scaleTo(step, 1.2f), scaleTo(step, 1, 1.2f), scaleTo(step, 1.2f, 1),
                  scaleTo(step, 1, 1.2f), scaleTo(step, 1));
    }

    static void ShakingJelly_Circle_Inner(Node* node, float step, float unused) {
        ShakingJelly_Square(node, step, unused);
    }

    // Shoots up tall, then settles.
    static void ShakingJelly_Square_menu(Node* node, float settle, float stretch) {
        node->run(scaleTo(stretch, 1, 1.4f), scaleTo(settle, 1, Ease::backOut));
    }

    static void Visible_Effect(Node* node, float /*unused*/, float wait) {
        node->run(delay(wait), show());
    }
};

}  // namespace sunquill
