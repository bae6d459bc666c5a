/*
 * Builds the main screen's scenery, title, birds and buttons, and starts their endless motions.
 * Several actions run side by side on one node, such as a bird's wing beat and its flight. The
 * members filled in here are used later by the timers and tap handlers, so init calls these
 * builders before it schedules anything. Children added later are meant to lie over the beach,
 * which comes first.
 */
#include <array>

#include "Classes/kit/Effects.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/Nodes.h"
#include "Classes/shell/GameLanguage.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Main_Screen.h"
#include "Classes/shell/SoundSwitches.h"

namespace sunquill {
namespace {

// One picture for each `GameLanguage` value, in that order, so a new language needs an entry at
// the same position here.
constexpr std::array<const char*, kLanguageCount> kTitles{
    "Chinese(Simplified).png",
    "French.png",
    "German.png",
    "Spanish.png",
    "Russian.png",
    "Korean.png",
    "Japanese.png",
    "Dutch.png",
    "Arabic.png",
    "Hindi.png",
    "Main_title.png",
};

// One bird's endless round. The third waits 1 second, then covers the 1248 units from -124 to 1124
// in 12 seconds, which is 104 units a second.
struct Bird {
    Point start;
    float secondsPerFrame;
    float wait;  // before each flight
    float flightSeconds;
};
constexpr std::array<Bird, 3> kBirds{{
    {{-24, 656}, 0.1f, 0.5f, 15},
    {{-54, 710}, 0.15f, 0, 10},
    {{-124, 656}, 0.2f, 1, 12},
}};
constexpr float kFlightEndX = 1124;

// Ends at 0 degrees, so each round of a loop starts upright.
Action waggle() { return sequence(rotateTo(0.5f, 10), rotateTo(0.5f, -10), rotateTo(0.5f, 0)); }

Action hopAndWaggle(float wait) { return forever(delay(wait), jump(2.5f, 20, 3), waggle()); }

// A palm leaf with its bottom-left corner at `corner`, which flutters about `pivot`.
void addLeaf(Node* parent, const char* picture, Point corner, Point pivot, float degrees) {
    Sprite* const leaf = addSprite(parent, picture, corner, {.anchor = pivot});
    // Moving the anchor to the pivot would shift the leaf, so its position moves by the same share
    // of its size. With pivot {1, 1}, a leaf of 100 by 50 at {145, 349} is placed at {245, 399}.
    leaf->setPosition(corner + Point{pivot.x * leaf->size().width, pivot.y * leaf->size().height});
    // Six turns of 0.4 seconds and the rest of 1 make a round of 3.4 seconds.
    leaf->run(forever(delay(1), repeat(3, rotateTo(0.4f, degrees), rotateTo(0.4f, -degrees))));
}

}  // namespace

void Main_Screen::addBeach() {
    addSprite(this, "Main_bg.png", kWindowCentre);
    addSprite(this, "Main_tree.png", {108, 690});
    addSprite(this, "Main_tree.png", {918, 730}, {.mirrored = true});
    addSprite(this, "Main_wood1.png", {208, 82});
    addSprite(this, "Main_wood2.png", {873, 88})->run(shuttle(1.2f, {873, 90}, {873, 86}));
    addSprite(this, "Main_leaf1.png", {629, 16});
    addSprite(this, "Main_leaf2.png", {998, 18});
    addSprite(this, "Main_tree1.png", {303, 400});
    addLeaf(this, "Main_tree2.png", {289, 351}, {0, 1}, 2);
    // The negative angle starts this leaf the opposite way from the other one.
    addLeaf(this, "Main_tree3.png", {145, 349}, {1, 1}, -2);
    addSprite(this, "Main_ball.png", {604, 222})->run(shuttle(2, {604, 227}, {604, 217}));
}

void Main_Screen::addTitle() {
    // at() throws for a number past the last title, so the language must be settled by now.
    mainTitleSprite = addSprite(this, kTitles.at(globals().LanguageID), {573, 1595});
    mainTitleSprite->run(moveTo(2, {573, 575}, Ease::backInOut));
    mainTitleSprite->run(hopAndWaggle(1.5f));
    // The umbrella and the tube are children of the title, so they fly, hop and turn with it.
    addSprite(mainTitleSprite, "Main_umbrella.png", {100, 280});
    addSprite(mainTitleSprite, "Main_tube.png", {560, 255});
}

void Main_Screen::addBirds() {
    // A node of its own lets birdSoundStop end the song with stopAllActions and leave the birds
    // flying.
    birdSoundHolder = addChild(Node::create());
    const auto frames = numbered("Main_mapBird0%d.png", 1, 9);
    for (const auto& [start, secondsPerFrame, wait, flightSeconds] : kBirds) {
        Sprite* const bird = addSprite(this, frames.front(), start);
        bird->run(forever(animate(frames, secondsPerFrame)));
        // place puts the bird back at its start in one step, so it is never seen flying backwards.
        bird->run(
            forever(delay(wait), moveTo(flightSeconds, {kFlightEndX, start.y}), place(start)));
    }
}

void Main_Screen::addButtons() {
    using Tag = MainScreenButton;
    mainPlayItem = flyIn("Main_play.png", Tag::play, {552, -100}, {552, 334});
    // The picture comes from the switch's present state, so a sound turned off earlier shows as
    // off.
    mainMusicItem = flyIn(musicSwitchPicture(), Tag::music, {1350, 620}, {965, 625});
    mainVoiceItem = flyIn(voiceSwitchPicture(), Tag::voice, {1350, 620}, {968, 427});
    mainLanguageItem = flyIn("Main_multy.png", Tag::language, {1350, 710}, {965, 710});

    Effects::ShakingJelly_Square_menu(mainPlayItem, 1.5f, 0.1f);
    mainPlayItem->run(hopAndWaggle(2));
    for (MenuItem* const item : {mainMusicItem, mainLanguageItem, mainVoiceItem}) {
        // A rest of 2.5 seconds and a waggle of 1.5 make a round of 4 seconds.
        item->run(forever(delay(2.5f), waggle()));
    }
}

MenuItem* Main_Screen::flyIn(const char* picture, MainScreenButton button, Point from, Point to) {
    const auto [menu, item] = addButton(this, picture, from, static_cast<int>(button),
                                        callbackTo(this, &Main_Screen::menu_Action));
    // The flight moves the menu and not the item, which leaves the item free for its own hops and
    // waggles at the same time.
    menu->run(moveTo(1, to, Ease::backInOut));
    return item;
}

}  // namespace sunquill
