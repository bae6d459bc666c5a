#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/Sight.h"
#include "tools/playback/Playback.h"

namespace sunquill {

using playback::Event;

// A `Playback` that a test can question. At its end it fails the test for any error that the game
// logged, unless that was expected.
//
//     Game game({.seed = 3});
//     game.level(7);
//     ASSERT_TRUE(game.tapPicture("Phase7_bed01.png"));
//     EXPECT_TRUE(game.waitForSound("CLAP.mp3", 2));
//
// A picture is a file's name or a shell pattern. A node that is handed out lives no longer than
// its scene: look for it afresh after anything that may remove it, or keep it in a `Ref`.
class Game : public playback::Playback {
public:
    using Playback::Playback;
    ~Game();

    // Events ------------------------------------------------------------------------------------

    // A moment in the event log. The queries count from one, or else from the launch.
    enum class Moment : std::size_t { launch };
    Moment now() const { return Moment{events().size()}; }

    // The texts of the events of one kind, in order.
    std::vector<std::string> texts(Event::Kind kind, Moment since = Moment::launch) const;
    int soundCount(std::string_view file, Moment since = Moment::launch) const;
    // `call` is a method's name, with or without its argument: "sendScreen sunquill_Phase1".
    int hostCount(std::string_view call, Moment since = Moment::launch) const;
    bool isLooping(std::string_view file) const;

    // An error with this in its text must have been logged by the end, and fails nothing.
    void expectError(std::string text) { expectedErrors_.push_back(std::move(text)); }

    // Time --------------------------------------------------------------------------------------

    // Plays frame by frame; false when the seconds pass first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds);
    [[nodiscard]] bool waitForSound(std::string_view file, double seconds);
    [[nodiscard]] bool waitForPicture(const std::string& picture, double seconds);

    // Random play that cannot leave the level by the back key or the settings panel, for it keeps
    // off the top of the screen.
    void monkeyInLevel(double seconds, std::uint32_t seed);

    // Looking -----------------------------------------------------------------------------------

    // The running scene; during a transition, the one that is coming.
    engine::Scene& scene();

    // The scene's first node of this type, at any depth, or null.
    template <class T>
    T* layer() {
        for (engine::Node* const node : branchOf(scene())) {
            if (T* const found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }

    // Sprites and menu items, whether they can be seen or not. `find` gives the first, or null.
    std::vector<engine::Node*> findAll(const std::string& picture);
    engine::Node* find(const std::string& picture);
    // Likewise, but only those that can be seen.
    std::vector<engine::Node*> allShown(const std::string& picture);
    engine::Node* shown(const std::string& picture);

    // Touching what can be seen -----------------------------------------------------------------
    // Each takes hold in the middle of the part that shows, and is false when nothing does.

    bool tapNode(const engine::Node* node);
    bool tapPicture(const std::string& picture) { return tapNode(shown(picture)); }
    bool dragNode(const engine::Node* node, const std::vector<engine::Point>& path);
    bool dragPicture(const std::string& picture, const std::vector<engine::Point>& path) {
        return dragNode(shown(picture), path);
    }

    // Moves the finger that is down to and fro about the point.
    void rub(engine::Point point, int moves);
    // Taps a strip's arrow, and lets it settle, until the middle of the item can be seen. Null
    // when that way does not lead to it.
    engine::Node* pageTo(const std::string& item, const engine::Node* arrow);
    engine::Node* pageTo(const std::string& item, const std::string& arrowPicture) {
        return pageTo(item, shown(arrowPicture));
    }

private:
    std::vector<std::string> expectedErrors_;
};

}  // namespace sunquill
