#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Text.h"
#include "engine/host/Application.h"
#include "engine/host/Runtime.h"
#include "tools/playback/Event.h"
#include "tools/playback/OffscreenContext.h"
#include "tools/playback/Recorders.h"
#include "tools/playback/TemporaryFolder.h"

namespace playback {

// The pack of this build.
std::filesystem::path builtPack();

struct PlaybackOptions {
    std::uint32_t seed = 1;
    std::string language = "en";
    std::filesystem::path dataFolder;   // default: a new one, removed at the end
    std::filesystem::path assetFolder;  // default: the pack of this build
    std::function<void(const Event&)> onEvent;
    // Runs the director's frame, for whoever wants to draw or time it. Default: undrawn.
    std::function<void()> runFrame;
};

struct MonkeyOptions {
    std::optional<std::uint32_t> seed;  // default: goes on from the playback's own
    bool backKey = true;
    std::vector<engine::Rect> keepOut;  // never touched
};

// The real game, launched and then played on a virtual 60 Hz clock with no window. Places are in
// design pixels. There is one at a time, and each starts like a new process.
class Playback {
public:
    explicit Playback(PlaybackOptions options = {});
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // From any scene, enters the level as the level screen would and waits out the transition.
    void level(int number);

    void frame();
    void wait(double seconds);

    // Down, three frames, up, one frame.
    void tap(engine::Point at);
    // Down, along the points at 10 px a frame, up.
    void drag(const std::vector<engine::Point>& points);

    // Each of these is one event and then one frame.
    void down(engine::Point at, int finger = 0);
    void move(engine::Point to, int finger = 0);
    void up(int finger = 0);
    void cancel(int finger = 0);
    void back();
    void pause();
    void resume();

    // Moves a finger that is down, at 10 px a frame.
    void slide(engine::Point to, int finger = 0);

    // Random taps, drags, rubs, second fingers, cancels and back keys. Leaves no finger down.
    void monkey(double seconds, const MonkeyOptions& options = {});

    // Draws the scene as it stands into a PNG. A failure is an error event.
    bool shot(const std::filesystem::path& file);

    // As plain text, so that the line that it prints stays one line.
    void mark(std::string_view text) { record(Event::Kind::mark, engine::printable(text)); }

    static long framesIn(double seconds);
    long frameCount() const { return frames_; }
    double time() const;
    const std::vector<Event>& events() const { return events_; }
    void forgetEvents() { events_.clear(); }
    const Speaker& speaker() const { return speaker_; }

private:
    void record(Event::Kind kind, std::string text);
    Record recorder();
    engine::Runtime::Setup runtimeSetup();
    void waitOutSceneChange();

    PlaybackOptions options_;
    long frames_ = 0;
    std::vector<Event> events_;
    std::map<int, engine::Point> fingers_;  // those that are down
    std::mt19937 monkeyRandom_;

    Speaker speaker_;
    RecordingHost host_;
    std::optional<TemporaryFolder> ownDataFolder_;
    OffscreenContext context_;  // made at the first drawing; outlives the runtime's textures
    engine::Runtime runtime_;
    std::unique_ptr<engine::Application> application_;
};

}  // namespace playback
