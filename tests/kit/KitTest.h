#pragma once

#include <gmock/gmock.h>

#include "Classes/kit/Nodes.h"
#include "tests/support/Game.h"

namespace sunquill {

// An empty scene in the real game, for the pieces that need its pictures and sounds.
class KitTest : public testing::Test {
protected:
    KitTest() {
        game.wait(0.1);  // past the splash
        director().replaceScene(scene = Scene::create());
        game.frame();
        start = game.now();
    }

    std::vector<std::string> sounds() const { return game.texts(Event::Kind::sound, start); }

    Game game;
    Scene* scene = nullptr;
    Game::Moment start{};
};

}  // namespace sunquill
