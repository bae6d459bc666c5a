/*
 * Tests the bedroom level in the running game, with real touches and with checks on sounds,
 * visible pictures and node positions. Most tests let the automatic player bring the level to a
 * chosen picture, then take over with touches at fixed points. A second group closes the basin
 * popup at awkward moments and plays it again from the start. Sound counts stand for progress:
 * those taken from a stored time leave out what was heard earlier, while the others cover the
 * whole level.
 */
#include <gtest/gtest.h>

#include "Classes/bedroom/phase2_bad_room_view.h"
#include "Classes/shell/LevelScreen.h"
#include "tests/bedroom/BedroomPlayer.h"
#include "tests/support/LevelSteps.h"

namespace sunquill::bedroom {
namespace {

constexpr Point kHisHand{147, 422};
constexpr Point kBasin{930, 470};
constexpr const char* kVacuum = "phase2_tool-hand.png";
constexpr const char* kTowel = "phase2_img_towel-button.png";

class RandomPlay : public testing::TestWithParam<std::uint32_t> {};

// Random play comes between the player's own moves, so that every step gets its share.
TEST_P(RandomPlay, LeavesALevelThatCanBeFinished) {
    const std::uint32_t seed = GetParam();
    Game game({.seed = seed});
    game.level(2);
    for (std::uint32_t round = 0; round < 45; ++round) {
        // Each round makes one to three random moves: seed 1 in round 0 makes 2, in round 1 makes
        // 3 and in round 2 makes 1. The second argument runs from 100 to 144 for seed 1 and from
        // 200 to 244 for seed 2, so no two rounds share a value.
        game.monkeyInLevel(1 + (seed + round) % 3, seed * 100 + round);
        playBedroomStep(game);
    }
    playBedroom(game);
    // Exactly one of each shows that the random touches neither skipped a stage nor set it off
    // twice.
    EXPECT_EQ(game.soundCount("WOW THE BED LOOKS NICE NOW .mp3"), 1);
    EXPECT_EQ(game.soundCount("PLACE A BEAUTIFUL GIFT.mp3"), 1);
    for (const char* const leftover :
         {"phase2_tool*", "phase2_broom*", "*dust*", "*popup*", "Arrow.png", "*Hand*"}) {
        EXPECT_FALSE(game.shown(leftover)) << leftover;
    }
}

INSTANTIATE_TEST_SUITE_P(Bedroom, RandomPlay, testing::Values(1, 2, 3));

class Bedroom : public testing::Test {
protected:
    Bedroom() { game.level(2); }

    void reach(const std::string& picture) {
        playBedroomUntil(game, picture);
        // The picture may appear while it is still moving in, so the scene gets a second to settle
        // before fixed points are touched.
        game.wait(1);
    }
    // Sends a single move between press and lift, so the thing jumps straight to its goal with no
    // points on the way.
    void flick(Point from, Point to) {
        game.down(from);
        game.move(to);
        game.up();
    }
    std::size_t nodeCount() { return branchOf(game.scene()).size(); }

    Game game;
};

TEST_F(Bedroom, QuickSweepsLeaveNoToolBehind) {
    reach("phase2_dust-remover.png");
    const auto sweep = [&](Point heap, double pause) {
        flick(kHisHand, heap);
        game.wait(pause);
    };
    for (const Point heap : {Point{262, 61}, {957, 139}, {763, 460}}) sweep(heap, 2.5);
    // The last pause has to stay short. The tools leave about two seconds after the final heap, so
    // a pause of 2.5 s would let them go before the press below.
    for (const Point heap : {Point{775, 300}, {501, 356}}) sweep(heap, 1.5);
    game.down(kHisHand);  // in the half second before the tools leave
    game.wait(1.5);
    game.up();
    game.wait(1);
    EXPECT_EQ(game.soundCount("TIME TO ARRANG THE BED.mp3"), 1);
    EXPECT_FALSE(game.shown("phase2_dust-remover.png"));
}

TEST_F(Bedroom, PillowsWaitForTheLinenAndForThePopupToOpen) {
    reach("phase2_tool-on-hand.png");
    const auto placePillows = [&] {
        flick({363, 487}, {400, 600});
        flick({647, 489}, {620, 600});
    };
    // Picks the linen up and lets it go without carrying it, which must not count as laying it on
    // the bed.
    game.tap(kHisHand);
    placePillows();
    EXPECT_EQ(game.soundCount("pillow put.mp3"), 0);

    flick(kHisHand, {500, 400});
    game.wait(2);  // it grows from 1.5 s after the linen has landed, for a second
    placePillows();
    EXPECT_EQ(game.soundCount("pillow put.mp3"), 0);

    // The first wait ended at 2 s, inside the growth that lasts until 2.5 s. These 0.6 s carry the
    // test past its end, and only then do both pillows count.
    game.wait(0.6);
    placePillows();
    EXPECT_EQ(game.soundCount("pillow put.mp3"), 2);
    game.down({500, 400});
    game.rub({500, 400}, 4);
    game.up();
    game.wait(4);
    EXPECT_TRUE(game.shown("phase2_done-process.png"));
    EXPECT_FALSE(game.shown("bad_room_popup.png"));
}

// Pausing in the middle of a drag cancels the touch.
TEST_F(Bedroom, ACancelledTouchLetsGoAsALiftedOneWould) {
    struct Case {
        const char* reached;
        const char* held;  // hidden at rest, for the vacuum
    };
    // The cases follow the order in which the level reaches them, because one game runs through
    // all four and cannot go back.
    for (const Case& each :
         {Case{"phase2_popup01.png", "phase2_pillow01.png"}, Case{kVacuum, "phase2_tool-used.png"},
          Case{"*dustbean-front.png", "phase2_img_tool02.png"},
          Case{"*_puzzal.png", "phase2_img_tool01_puzzal.png"}}) {
        reach(each.reached);
        game.wait(1);
        // Uses find rather than shown because the vacuum in use is hidden until it is touched.
        const Node* const held = game.find(each.held);
        const Point home = held->position();
        game.down(home);
        game.move({520, 380});
        // A held thing rides 40 above the finger, so a move to y 380 puts it at 420. This also
        // proves that the drag had begun before it is cancelled.
        ASSERT_EQ(held->position(), (Point{520, 420})) << each.held;
        EXPECT_FALSE(isSettingPanelShown(game)) << each.held;
        game.pause();
        game.resume();
        // Checked with no wait after resuming: the thing must be home at once, not on its way
        // there.
        EXPECT_EQ(held->position(), home) << each.held;
        EXPECT_TRUE(isSettingPanelShown(game)) << each.held;
        // This compares addresses, not text. It works because the vacuum's case stores kVacuum
        // itself; the same name written out again could have another address.
        EXPECT_EQ(isShown(held), each.reached != kVacuum) << each.held;
    }
}

// What is drawn takes a tap; the tray and the floor round it take none.
TEST_F(Bedroom, OnlyADrawnCoverOrVacuumTakesATap) {
    struct Tap {
        int page;
        Point at;
        int cover;  // 0 for none
    };
    // Entries must be sorted by page, since the loop below only turns forward. Cover 6 is tapped
    // twice, at x 700 on page 1 and at x 300 on page 2, so it has to take taps wherever the tray
    // has moved it.
    constexpr std::array<Tap, 13> kCoverTaps{{
        {0, {400, 115}, 1},
        {0, {300, 115}, 0},  // left of the first bed
        {0, {501, 115}, 0},  // between two beds
        {0, {740, 115}, 3},
        {1, {300, 115}, 0},
        {1, {400, 115}, 4},
        {1, {620, 115}, 0},
        {1, {700, 115}, 6},
        {2, {300, 115}, 6},
        {2, {355, 115}, 0},
        {2, {420, 115}, 7},
        {2, {486, 115}, 0},
        {2, {560, 115}, 8},
    }};
    reach("phase2_done-process.png");
    int page = 0;
    for (const Tap& tap : kCoverTaps) {
        for (; page < tap.page; ++page) {
            game.tapPicture("phase2_right.png");
            game.wait(1.1);
        }
        const auto before = game.now();
        game.tap(tap.at);
        game.wait(0.6);
        EXPECT_EQ(game.soundCount("tap button.mp3", before), tap.cover ? 1 : 0)
            << "page " << tap.page << " x " << tap.at.x;
        if (tap.cover) {
            EXPECT_TRUE(game.shown(format("phase2_img_bed-0%d.png", tap.cover)))
                << "page " << tap.page << " x " << tap.at.x;
        }
    }

    reach(kVacuum);
    game.wait(1);
    // The one in use is hidden at rest, but takes the touch for the one that is drawn.
    const Rect drawn = worldBox(*game.shown(kVacuum));
    const Rect box = worldBox(*game.find("phase2_tool-used.png"));
    // Two opposite corners are enough: if both lie inside the upright box, so does the whole drawn
    // vacuum.
    EXPECT_TRUE(box.contains({drawn.x, drawn.y}) && box.contains({drawn.right(), drawn.top()}));
    for (const auto& [at, takes] : {std::pair{Point{87, 359}, true},  // a wheel
                                    {{224, 367}, true},               // the nozzle
                                    {{120, 400}, true},               // its face
                                    {{147, 325}, false},
                                    {{275, 400}, false}}) {
        const auto before = game.now();
        game.down(at);
        // The vacuum in use appears on the press, and must be looked for before the lift hides it
        // again.
        EXPECT_EQ(game.shown("phase2_tool-used.png") != nullptr, takes) << at.x << ", " << at.y;
        game.up();
        EXPECT_EQ(game.soundCount("tap button.mp3", before), takes ? 1 : 0);
    }
}

TEST_F(Bedroom, EveryCoverAndEveryGiftCanBeChosen) {
    const auto chooseEach = [&](const char* items, const char* looks, Point onTheBed) {
        reach("phase2_done-process.png");
        for (int number = 1; number <= 8; ++number) {
            // The same picture may also be shown outside the tray, so a match counts only if its
            // visible part is centred inside the tray's area. It runs again after a page turn, as
            // the item may have come into view by then.
            const auto inTray = [&]() -> Node* {
                for (Node* const node : game.allShown(format(items, number))) {
                    const Point centre = shownBox(*node)->centre();
                    if (centre.y < 200 && centre.x > 280 && centre.x < 740) return node;
                }
                return nullptr;
            };
            // One turn is enough because the numbers only rise, so the next item is never more
            // than a page away.
            if (!inTray()) game.tapPicture("phase2_right.png");
            game.wait(1.1);
            ASSERT_TRUE(game.tapNode(inTray())) << items << number;
            game.wait(0.6);
            EXPECT_TRUE(
                std::ranges::any_of(game.allShown(format(looks, number)),
                                    [&](Node* node) { return node->position() == onTheBed; }))
                << looks << number;
        }
        game.tapPicture("phase2_done-process.png");
        game.wait(1);
    };
    chooseEach("phase2_img_bed0%d.png", "phase2_img_bed-0%d.png", {509, 407});
    chooseEach("*_gift0%d.png", "*_gift0%d.png", {479, 384});
}

TEST_F(Bedroom, TheVacuumMayBeLetGoUnmovedAndItsDustLeavesTheScene) {
    reach(kVacuum);
    // Dust is added to the scene as nodes. The count must rise during the rubbing and come back to
    // exactly this number, or some would pile up with each use.
    const std::size_t before = nodeCount();
    game.tap(kHisHand);
    EXPECT_TRUE(game.shown(kVacuum));

    const auto start = game.now();
    game.down(kHisHand);
    game.rub({500, 600}, 300);
    EXPECT_GT(nodeCount(), before);
    // The sound repeats during the long rub: 9 to 11 times over 300 moves, not once for each move.
    EXPECT_NEAR(game.soundCount("vaccume cleaner.mp3", start), 10, 1);
    game.up();
    game.wait(3);
    EXPECT_EQ(nodeCount(), before);
}

TEST_F(Bedroom, RubsAddUpAcrossDragsAndTheFinishedVacuumLeaves) {
    reach(kVacuum);
    const auto start = game.now();
    const auto vacuum = [&](Point at, int moves) {
        game.down(kHisHand);
        game.rub(at, moves);
        game.up();
    };
    vacuum({300, 200}, 40);
    // Makes 63 moves in all, one short of what this patch needs. The single move in the third drag
    // is the 64th and finishes it, so progress has to outlive the lifts in between.
    vacuum({300, 200}, 23);
    EXPECT_EQ(game.soundCount("PARTICLE.mp3", start), 0);
    vacuum({300, 200}, 1);
    EXPECT_EQ(game.soundCount("PARTICLE.mp3", start), 1);
    vacuum({600, 200}, 54);
    EXPECT_EQ(game.soundCount("AW NEED TO DO DUSTING .mp3"), 1);

    game.down(kHisHand);  // grabbed again before it has left
    game.rub({600, 600}, 120);
    EXPECT_FALSE(game.shown("phase2_tool-used.png"));
}

TEST_F(Bedroom, NoHintPointsAtFinishedWork) {
    reach(kVacuum);
    game.down(kHisHand);
    game.rub({600, 200}, 54);  // enough for the small patch only
    game.up();
    game.down(kHisHand);
    // Two patches need the vacuum and one is done, so a new press may show just one arrow.
    EXPECT_EQ(game.allShown("Arrow.png").size(), 1);
    game.up();

    reach("*_gift01.png");
    // The tap starts the countdown to the hint, and the flick finishes the work before it runs
    // out. The hint must then be dropped, not shown late.
    game.tap(kHisHand);  // the hand is due back in a second
    flick(kHisHand, {500, 340});
    game.wait(2);
    EXPECT_FALSE(game.shown("*Hand*"));
}

// Each brings the open popup to a moment at which it is then closed.
struct Moment {
    const char* name;
    const char* reached;
    // A plain function pointer, so the lambdas in the table may capture nothing; that is also what
    // lets the table be constexpr.
    void (*begin)(Game&);
};

// GoogleTest finds this by the type's namespace, so it must stay beside Moment. Failures then show
// the moment's name instead of raw bytes.
void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

// Leaves the finger down on purpose; the test closes the popup first and lifts afterwards.
void holdAt(Game& game, Point from, Point to, int rubs = 1) {
    game.down(from);
    game.rub(to, rubs);
}

constexpr std::array<Moment, 6> kMoments{{
    {"HoldingLitter", "*dustbean-front.png",
     [](Game& game) {
         holdAt(game, {334, 294}, {400, 400});
     }},
    {"LitterInTheAir", "*dustbean-front.png",
     [](Game& game) {
         holdAt(game, {334, 294}, {760, 200});
         game.wait(1);
     }},
    {"Rubbing", kTowel,
     [](Game& game) {
         holdAt(game, {241, 322}, {538, 320}, 5);
     }},
    {"TouchesOff", kTowel,
     [](Game& game) {
         holdAt(game, {241, 322}, {534, 540}, 39);
         game.rub({538, 320}, 29);
     }},
    {"HoldingAPiece", "*_puzzal.png",
     [](Game& game) {
         holdAt(game, {349, 115}, {520, 400});
     }},
    {"APiecePlaced", "*_puzzal.png",
     [](Game& game) {
         holdAt(game, {349, 115}, {330, 250});
     }},
}};

// Bedroom already derives from testing::Test, so the parameter comes from the interface alone;
// TestWithParam would bring in a second Test base.
class ClosingTheBasin : public Bedroom, public testing::WithParamInterface<Moment> {};

TEST_P(ClosingTheBasin, LeavesItReadyToBePlayedAgain) {
    reach(GetParam().reached);
    GetParam().begin(game);
    game.back();
    game.wait(0.5);
    EXPECT_FALSE(game.shown("bath_popup.png"));
    EXPECT_FALSE(game.shown("Arrow.png"));
    EXPECT_TRUE(isSettingPanelShown(game));

    game.move({760, 200});  // the finger is still down
    game.up();
    // Counting starts here, so work done before the popup was closed is left out. The full 3
    // pieces of litter and 4 puzzle pieces are expected again, even if the towel or the puzzle had
    // already been reached.
    const auto reopened = game.now();
    game.tap(kBasin);
    game.wait(2);
    ASSERT_EQ(game.allShown("phase2_img_tool0?.png").size(), 3);
    // The litter must lie at its starting point again, although two of the moments had carried it
    // away.
    EXPECT_EQ(game.shown("phase2_img_tool02.png")->boundingBox().centre(), (Point{334, 294}));

    playBedroom(game);
    EXPECT_EQ(game.soundCount("dust put in dustbin.mp3", reopened), 3);
    EXPECT_GT(game.soundCount("towel.mp3", reopened), 0);
    EXPECT_EQ(game.soundCount("object put in shadow.mp3", reopened), 4);
}

INSTANTIATE_TEST_SUITE_P(Bedroom, ClosingTheBasin, testing::ValuesIn(kMoments));

TEST_F(Bedroom, AShutBasinPopupStaysShutAndTakesNoTouches) {
    reach("bath_popup.png");
    ASSERT_TRUE(game.tapPicture("tools_close.png"));
    game.tap(kBasin);
    game.back();  // while it is opening
    game.wait(2);
    EXPECT_FALSE(game.shown("bath_popup.png"));

    const auto shut = game.now();
    // This would carry litter to the bin if the popup were open, so silence shows that its hidden
    // contents take no touch.
    game.drag({{334, 294}, {760, 200}});
    EXPECT_EQ(game.soundCount("tap button.mp3", shut), 0);

    reach("*_gift01.png");
    game.tap({902, 664});  // where the close button was
    // The basin is finished by now, so a tap that opened it before must do nothing.
    game.tap(kBasin);
    game.wait(2);
    EXPECT_FALSE(game.shown("bath_popup.png"));

    // With no popup to close, going back leaves the level itself.
    game.back();
    game.wait(1.5);
    EXPECT_TRUE(game.layer<LevelScreen>());
}

}  // namespace
}  // namespace sunquill::bedroom
