#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

#include "tests/support/Game.h"

namespace bench {

// One scene of the game, and the way to play it.
struct Subject {
    std::string_view name;
    int level;  // 0 for a menu
    const std::type_info& layer;
    engine::Scene* (*build)();
    void (*play)(sunquill::Game&);  // to the end of its level; a menu's starts from the launch

    // Also true while a transition leads to it.
    bool isRunningIn(sunquill::Game& game) const;
};

// In the order of play.
std::span<const Subject> subjects();

}  // namespace bench
