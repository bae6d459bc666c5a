/*
 * Launches the game and drives it by frames that it counts itself, so time passes only when a
 * method here runs one. An input method passes its event to the engine and then runs a frame in
 * which the game can react; taps, drags and the monkey are built from these. Sounds, host calls
 * and logged errors come back through record, which stamps them with the virtual time, keeps them
 * and hands them to the listener.
 */
#include "tools/playback/Playback.h"

#include <cmath>

#include "Classes/shell/GameApplication.h"
#include "Classes/shell/Levels.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tools/playback/Monkey.h"

namespace playback {

using namespace engine;

namespace {

constexpr int kDragStep = 10;
constexpr int kTapFrames = 3;
// The splash comes on stage in the first frame and hands over to the main screen in the second.
constexpr long kSplashFrames = 2;

}  // namespace

// Members are made in the order of their declaration, not of this list. runtimeSetup needs
// options_, host_ and ownDataFolder_ to exist, so runtime_ must stay declared after them.
Playback::Playback(PlaybackOptions options)
    : options_(std::move(options)),
      monkeyRandom_(options_.seed),
      host_(recorder(), options_.language),
      runtime_(runtimeSetup()) {
    seedRandom(options_.seed);
    // The seed, context and sound recorder are in place before the launch, so that it already runs
    // with them.
    renderer().setContextProvider([this] { return context_.makeCurrent(); });
    audio().setBackend(std::make_unique<RecordingBackend>(recorder(), speaker_));
    application_ = std::make_unique<sunquill::GameApplication>();
    application_->applicationDidFinishLaunching();
}

void Playback::level(int number) {
    // Entering a level starts from a game in the foreground.
    if (director().isPaused()) resume();
    while (frames_ < kSplashFrames) frame();
    waitOutSceneChange();
    sunquill::launchLevel(number);
    waitOutSceneChange();
}

void Playback::frame() {
    // Counted before it runs, so what happens in the first frame is stamped with one frame's time,
    // not 0.
    ++frames_;
    if (options_.runFrame) return options_.runFrame();
    director().frame(Director::kFrameSeconds);
}

void Playback::wait(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left) frame();
}

void Playback::tap(Point at) {
    down(at);
    // Starts at 1 because down has already run the first of the three frames.
    for (int held = 1; held < kTapFrames; ++held) frame();
    up();
}

void Playback::drag(const std::vector<Point>& points) {
    if (points.empty()) return;
    down(points.front());
    // The first point is where the finger already is, so sliding there costs no frame.
    for (const Point point : points) slide(point);
    up();
}

void Playback::down(Point at, int finger) {
    fingers_[finger] = at;
    input().touchDown(finger, at);
    frame();
}

void Playback::move(Point to, int finger) {
    // A finger that is not down sends nothing, but the frame still passes.
    if (fingers_.contains(finger)) {
        fingers_[finger] = to;
        input().touchMove(finger, to);
    }
    frame();
}

void Playback::up(int finger) {
    // Lifts the finger where it last was, and forgets it.
    if (const auto lifted = fingers_.extract(finger)) input().touchUp(finger, lifted.mapped());
    frame();
}

void Playback::cancel(int finger) {
    if (fingers_.erase(finger) > 0) input().touchCancel(finger);
    frame();
}

void Playback::back() {
    input().backKey();
    frame();
}

void Playback::pause() {
    application_->applicationDidEnterBackground();
    frame();
}

void Playback::resume() {
    application_->applicationWillEnterForeground();
    frame();
}

void Playback::slide(Point to, int finger) {
    if (!fingers_.contains(finger)) return;
    // A copy, since move overwrites the stored place while the steps are still measured from the
    // start.
    const Point from = fingers_[finger];
    const float length = distance(from, to);
    // A slide of 25 px moves to 10, 20 and then 25; one of 20 px to 10 and then 20.
    for (int covered = kDragStep; covered < length; covered += kDragStep) {
        move(from + (to - from) * (covered / length), finger);
    }
    if (length > 0) move(to, finger);
}

void Playback::monkey(double seconds, const MonkeyOptions& options) {
    if (options.seed) monkeyRandom_.seed(*options.seed);
    // Set before the fingers are lifted, so those frames count towards the time asked for.
    const long lastFrame = frames_ + framesIn(seconds);
    while (!fingers_.empty()) up(fingers_.begin()->first);
    Monkey(*this, options, monkeyRandom_, lastFrame).play();
}

bool Playback::shot(const std::filesystem::path& file) {
    // Brings the first scene on stage if nothing has run yet. This frame counts on the clock like
    // any other.
    if (!director().runningScene()) frame();
    const auto image = renderer().capture(*director().runningScene());
    return image && savePng(*image, file);
}

// To the nearest frame: at 60 Hz, 0.01 s is 0.6 of a frame and becomes 1, while 0.008 s becomes 0.
long Playback::framesIn(double seconds) { return std::lround(seconds / Director::kFrameSeconds); }

double Playback::time() const { return static_cast<double>(frames_) * Director::kFrameSeconds; }

void Playback::record(Event::Kind kind, std::string text) {
    events_.push_back({time(), kind, std::move(text)});
    // The event is already in events_ here. The reference holds until the next event is added or
    // the list is cleared.
    if (options_.onEvent) options_.onEvent(events_.back());
}

Record Playback::recorder() {
    return [this](Event::Kind kind, std::string text) { record(kind, std::move(text)); };
}

std::filesystem::path builtPack() { return SUNQUILL_PACK_DIR; }

Runtime::Setup Playback::runtimeSetup() {
    // The defaults are written back into options_. The folder belongs to ownDataFolder_, which
    // removes it with the Playback.
    if (options_.dataFolder.empty()) options_.dataFolder = ownDataFolder_.emplace().path();
    if (options_.assetFolder.empty()) options_.assetFolder = builtPack();
    const auto log = [this](LogLevel level, std::string_view /*tag*/, std::string_view text) {
        if (level == LogLevel::error) record(Event::Kind::error, std::string(text));
    };
    return {options_.assetFolder, options_.dataFolder, &host_, log};
}

void Playback::waitOutSceneChange() {
    while (director().isChangingScene()) frame();
}

}  // namespace playback
