// Every paged strip of the levels, page by page: an item fires wherever it can be seen, and nowhere
// else, though the strip's band may reach past its view; and on some page all that is drawn of
// each item lies where it fires.

#include <algorithm>
#include <filesystem>
#include <map>

#include "Classes/kit/MenuPanel.h"
#include "engine/render/Png.h"
#include "engine/scene/ScrollView.h"
#include "tests/game/LevelPlayers.h"
#include "tests/shell/ShellSteps.h"

namespace sunquill {
namespace {

struct Strip {
    const char* name;
    void (*reach)(Game& game);  // brings the strip in, from the launch
    const char* items;          // the pattern of its items' pictures
    const TapBand& band;
    const char* sound;  // that an item makes when it fires
    Node* (*nextArrow)(Game& game);
    int pages;
};

void enter(Game& game, int level) {
    game.wait(kSettleSeconds);
    game.level(level);
    game.wait(1.5);
}

Node* poolArrow(Game& game) { return game.shown("Phase1_right.png"); }
Node* dressUpArrow(Game& game) { return game.shown("phase_2_down.png"); }
Node* toolArrow(Game& game) { return game.shown("Phase7_next.png"); }
Node* categoryArrow(Game& game) {
    return decorate::arrowOf(game, decorate::Panel::categories, "Phase7_next.png");
}
Node* variantArrow(Game& game) {
    return decorate::arrowOf(game, decorate::Panel::items, "Phase7_next.png");
}

void reachUmbrellas(Game& game) {
    enter(game, 1);
    pool::playPoolUntil(game, "Pannel_umbrella01.png");
    game.wait(1.5);
}

void reachTowels(Game& game) {
    enter(game, 1);
    pool::playPoolUntil(game, pool::kTowelIcon);
    pool::carryToKid(game, pool::kTowelIcon, 0);
    game.wait(2.5);
}

void reachDressUp(Game& game) {
    enter(game, 2);
    tapAndSettle(game, "phase2_panel_dress-selected.png");
}

void reachTools(Game& game) { enter(game, 3); }

void reachWalls(Game& game) {
    enter(game, 3);
    repair::plasterCracks(game);
    game.wait(1.5);
}

// Gives the children what they ask for until one is given a cap or a towel.
void reachBeachDesigns(Game& game) {
    enter(game, 4);
    beach::BeachPlayer player(game);
    for (int turn = 0; turn < 60 && !game.shown("Pannel_[ct]*.png"); ++turn) {
        if (const auto wishes = player.wishes(); !wishes.empty()) {
            player.give(wishes.front());
            game.wait(0.5);
        } else {
            (void)player.waitForWishes();
        }
    }
    game.wait(1.5);
}

void reachCategories(Game& game) { enter(game, 7); }

void reachVariants(Game& game) {
    enter(game, 7);
    decorate::openCategory(game, 1);
    game.wait(0.5);
}

const Strip kStrips[] = {
    {"umbrella designs", reachUmbrellas, "Pannel_umbrella0?.png", kRowBand, "tap button.mp3",
     poolArrow, 3},
    {"towel designs", reachTowels, "Phase1_pannel_towel0?.png", kRowBand, "tap button.mp3",
     poolArrow, 3},
    {"dresses", reachDressUp, "phase2_dress0?.png", kDressUpBand, "tap button.mp3", dressUpArrow,
     2},
    {"tools", reachTools, "Phaase3_btnTool?.png", kToolColumnBand, "tap button.mp3", toolArrow, 2},
    {"wall colours", reachWalls, "Phase3_Pannel_wall0?.png", kRowBand, "color fill tap.mp3",
     poolArrow, 3},
    {"caps or towels", reachBeachDesigns, "Pannel_[ct]*.png", kRowBand, "tap button.mp3", poolArrow,
     3},
    {"categories", reachCategories, "Phase7_button?.png", kDecorationBand, "tap button.mp3",
     categoryArrow, 2},
    {"beds", reachVariants, "Phase7_Pannel_bed0?.png", kDecorationBand, "tap button.mp3",
     variantArrow, 2},
};

// The band as a rectangle of the window.
Rect bandRect(const TapBand& band) {
    Rect rect = kWindowRect;
    float Rect::*const start = band.axis == &Point::x ? &Rect::x : &Rect::y;
    float Rect::*const length = band.axis == &Point::x ? &Rect::width : &Rect::height;
    rect.*start = band.lower;
    rect.*length = band.upper - band.lower;
    return rect;
}

const ScrollView* viewOf(const Node& item) {
    for (const Node* above = item.parent(); above; above = above->parent()) {
        if (const auto* const view = dynamic_cast<const ScrollView*>(above)) return view;
    }
    return nullptr;
}

// Whether a button of another menu, such as the strip's arrows, takes a tap there.
bool isOnOtherButton(Game& game, Point point, const Node& menu) {
    return std::ranges::any_of(branchOf(game.scene()), [&](const Node* node) {
        return dynamic_cast<const MenuItem*>(node) && node->parent() != &menu && isShown(node) &&
               worldBox(*node).contains(point);
    });
}

// The parts of the band before and after the view.
std::array<Rect, 2> beyondView(const Rect& view, const Rect& band, bool across) {
    Rect before = band;
    Rect after = band;
    if (across) {
        before.width = view.x - band.x;
        after.x = view.right();
        after.width = band.right() - view.right();
    } else {
        before.height = view.y - band.y;
        after.y = view.top();
        after.height = band.top() - view.top();
    }
    return {overlap(before, kWindowRect), overlap(after, kWindowRect)};
}

// The box of a picture's pixels that are not wholly clear, as fractions of the picture.
Rect drawnPart(const std::string& picture) {
    static std::map<std::string, Rect> known;
    if (const auto found = known.find(picture); found != known.end()) return found->second;
    Image image = loadPng(std::filesystem::path(SUNQUILL_PACK_DIR) / picture).value();
    image.flipRows();
    int left = image.width(), bottom = image.height(), right = 0, top = 0;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (image.at(column, row).alpha == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column + 1);
            bottom = std::min(bottom, row);
            top = std::max(top, row + 1);
        }
    }
    const auto width = static_cast<float>(image.width());
    const auto height = static_cast<float>(image.height());
    return known[picture] = {left / width, bottom / height, (right - left) / width,
                             (top - bottom) / height};
}

// What is drawn of the item, in the window.
Rect drawnBox(const Node& item) {
    const Rect part = drawnPart(pictureOf(item));
    const Size size = item.size();
    return item.worldTransform().apply(Rect{part.x * size.width, part.y * size.height,
                                            part.width * size.width, part.height * size.height});
}

// Whether the inner box lies in the outer, edges included.
bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y &&
           inner.top() <= outer.top();
}

// The band holds no point of its edges, so a pixel takes a tap where its centre lies inside it.
bool holdsInBand(const Rect& band, const Rect& inner) {
    constexpr float kHalfPixel = 0.5f;
    return inner.x + kHalfPixel > band.x && inner.right() - kHalfPixel < band.right() &&
           inner.y + kHalfPixel > band.y && inner.top() - kHalfPixel < band.top();
}

// Marks each item all of whose drawing lies in the view and in the band.
void noteWhollyShown(const std::vector<Node*>& items, const Rect& window, const Rect& band,
                     std::map<std::string, bool>& wholly) {
    for (const Node* const item : items) {
        const Rect drawn = drawnBox(*item);
        wholly[pictureOf(*item)] |= holds(window, drawn) && holdsInBand(band, drawn);
    }
}

class StripTest : public testing::TestWithParam<Strip> {
protected:
    // Taps the point, and tells whether an item of the strip answered.
    bool fires(Point point) {
        const auto start = game.now();
        game.tap(point);
        const bool fired = game.soundCount(GetParam().sound, start) > 0;
        game.wait(1.5);  // for the strip to take taps again
        return fired;
    }

    Game game;
};

TEST_P(StripTest, AnItemFiresWhereItIsShownAndNowhereElse) {
    const Strip& strip = GetParam();
    strip.reach(game);
    std::vector<Node*> items = game.findAll(strip.items);
    ASSERT_FALSE(items.empty());
    const ScrollView* const scrollView = viewOf(*items.front());
    ASSERT_TRUE(scrollView);
    const Rect window = overlap(worldBox(*scrollView), kWindowRect);
    const Rect band = bandRect(strip.band);
    const Rect tappable = overlap(window, band);
    const bool across = strip.band.axis == &Point::x;

    // Whether all that is drawn of an item has lain where it fires.
    std::map<std::string, bool> wholly;
    for (int page = 1; page <= strip.pages; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        items = game.findAll(strip.items);
        noteWhollyShown(items, window, band, wholly);
        for (std::size_t index = 0; index < items.size(); ++index) {
            const Rect box = worldBox(*items[index]);
            const Rect seen = overlap(box, tappable);
            if (seen.width < 8 || seen.height < 8) continue;
            EXPECT_TRUE(fires(seen.centre()))
                << pictureOf(*items[index]) << " at " << seen.x << "," << seen.y;
            items = game.findAll(strip.items);
        }
        // Past each end of the view, inside the band, on the items that the view hides there.
        for (const Rect& beyond : beyondView(window, band, across)) {
            for (const Node* const item : items) {
                const Rect hidden = overlap(worldBox(*item), beyond);
                if (!hasArea(hidden)) continue;
                const Point point = hidden.centre();
                if (isOnOtherButton(game, point, *item->parent())) continue;
                EXPECT_FALSE(fires(point)) << "hidden, at " << point.x << "," << point.y;
            }
        }
        if (page < strip.pages) {
            ASSERT_TRUE(game.tapNode(strip.nextArrow(game)));
            game.wait(1.5);
        }
    }
    for (const auto& [picture, shown] : wholly) {
        EXPECT_TRUE(shown) << picture << " is cut by the edge of its view or band on every page";
    }
}

std::string nameOf(const testing::TestParamInfo<Strip>& strip) {
    std::string name = strip.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, StripTest, testing::ValuesIn(kStrips), nameOf);

}  // namespace
}  // namespace sunquill
