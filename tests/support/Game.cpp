/*
 * Turns the playback's event log and scene tree into questions and gestures for tests. Log queries
 * copy the matching texts from a given moment on; waits play single frames until such a query
 * holds. Gestures look for the visible part of a node first and touch its middle, so they report
 * false instead of touching something that is not there. The destructor settles the account of
 * logged errors.
 */
#include "tests/support/Game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"

namespace sunquill {

using namespace engine;

namespace {

constexpr Rect kSettingsPanelBand{0, 668, 1024, 100};
constexpr int kMostPages = 12;
constexpr double kPageSeconds = 1.2;

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

Node* firstOf(const std::vector<Node*>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

}  // namespace

Game::~Game() {
    std::vector<std::string> errors = texts(Event::Kind::error);
    for (const std::string& expected : expectedErrors_) {
        const auto isExpected = [&](const std::string& error) { return contains(error, expected); };
        // One expectation removes every error that contains its text, and fails if there is none.
        // Of two expectations that match the same single error, the second therefore fails.
        EXPECT_GT(std::erase_if(errors, isExpected), 0u) << "no error mentions " << expected;
    }
    for (const std::string& error : errors) ADD_FAILURE() << "the game logged: " << error;
}

std::vector<std::string> Game::texts(Event::Kind kind, Moment since) const {
    std::vector<std::string> found;
    // A moment is the number of events logged when it was taken, which is also the index of the
    // first event after it.
    for (auto index = static_cast<std::size_t>(since); index < events().size(); ++index) {
        if (events()[index].kind == kind) found.push_back(events()[index].text);
    }
    return found;
}

int Game::soundCount(std::string_view file, Moment since) const {
    return static_cast<int>(std::ranges::count(texts(Event::Kind::sound, since), file));
}

int Game::hostCount(std::string_view call, Moment since) const {
    const auto matches = [&](std::string_view text) {
        // Without a space, find gives npos and substr keeps the whole text. "sendScreen
        // sunquill_Phase1" is matched by itself and by "sendScreen", but not by "sunquill_Phase1".
        return text == call || text.substr(0, text.find(' ')) == call;
    };
    return static_cast<int>(std::ranges::count_if(texts(Event::Kind::host, since), matches));
}

bool Game::isLooping(std::string_view file) const {
    return std::ranges::any_of(speaker().loops,
                               [&](const auto& loop) { return loop.second == file; });
}

bool Game::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and after the last: two frames allow three
    // checks, and zero seconds still allow one.
    for (long left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

bool Game::waitForSound(std::string_view file, double seconds) {
    const Moment start = now();
    return waitUntil([&] { return soundCount(file, start) > 0; }, seconds);
}

bool Game::waitForPicture(const std::string& picture, double seconds) {
    return waitUntil([&] { return shown(picture) != nullptr; }, seconds);
}

void Game::monkeyInLevel(double seconds, std::uint32_t seed) {
    monkey(seconds, {.seed = seed, .backKey = false, .keepOut = {kSettingsPanelBand}});
}

Scene& Game::scene() {
    // Before the first frame there may be no running scene yet, so one is played to bring it up.
    if (!director().runningScene()) frame();
    Scene* const running = director().runningScene();
    const auto* const transition = dynamic_cast<TransitionScene*>(running);
    return transition ? *transition->incoming() : *running;
}

std::vector<Node*> Game::findAll(const std::string& picture) {
    return findPictures(scene(), picture);
}

Node* Game::find(const std::string& picture) { return firstOf(findAll(picture)); }

std::vector<Node*> Game::allShown(const std::string& picture) {
    std::vector<Node*> nodes = findAll(picture);
    std::erase_if(nodes, std::not_fn(isShown));
    return nodes;
}

Node* Game::shown(const std::string& picture) { return firstOf(allShown(picture)); }

bool Game::tapNode(const Node* node) {
    if (!isShown(node)) return false;
    // The middle of the visible part can differ from the node's own centre, which may be scrolled
    // away or outside the window.
    tap(shownBox(*node)->centre());
    return true;
}

bool Game::dragNode(const Node* node, const std::vector<Point>& path) {
    if (!isShown(node)) return false;
    down(shownBox(*node)->centre());
    for (const Point point : path) slide(point);
    up();
    return true;
}

void Game::rub(Point point, int moves) {
    // The finger must already be down. Three moves go to -4, +4 and -4 beside the point.
    for (int count = 0; count < moves; ++count) move(point + Point{count % 2 ? 4.0f : -4.0f, 0});
}

Node* Game::pageTo(const std::string& item, const Node* arrow) {
    for (int page = 0; page <= kMostPages; ++page) {
        for (Node* const node : allShown(item)) {
            // An item that shows only its edge is passed over: with 40 of 100 units visible, its
            // centre lies outside the shown box.
            if (shownBox(*node)->contains(centreOf(*node))) return node;
        }
        // A null or hidden arrow cannot be tapped, which ends the search.
        if (!tapNode(arrow)) break;
        wait(kPageSeconds);
    }
    return nullptr;
}

}  // namespace sunquill
