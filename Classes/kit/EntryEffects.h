#pragma once

#include "Classes/kit/Engine.h"

namespace sunquill {

enum class ActionEffects {
    DropFromTop,
    RiseFromBottom,
    EnterFromLeft,
    EnterFromRight,
    ExitUp,
    ExitDown,
    ExitLeft,
    ExitRight,
    PulseSmall,
    PulseBig,
    Shake,          // stops the node's other actions, and takes its own time
    SquashStretch,  // starts at once, whatever the delay
};

// Canned ways for a node to come in, go out or call attention to itself.
class EntryEffects {
public:
    static void EntryAction(Node* node, float seconds, float wait, ActionEffects type);
    static void EntryAction(Node* node, float seconds, ActionEffects type) {
        EntryAction(node, seconds, 0, type);
    }
    static void EntryAction(Node* node, ActionEffects type) { EntryAction(node, 0, 0, type); }
};

}  // namespace sunquill
