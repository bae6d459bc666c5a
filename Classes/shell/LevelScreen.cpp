/*
 * Builds the level screen and turns taps into scene changes. A tap on a card stores the level in
 * `RunningPhase`, locks the screen and, after a short wait, enters that level; home and the back
 * key lead to the main screen. Two flags guard this: `isLeaving` belongs to this screen, while
 * `touchManage` is shared and is read on each frame to decide whether the cards are unlocked. The
 * page arrows move the strip, and their light follows the shared `Which_Page`.
 */
#include "Classes/shell/LevelScreen.h"

#include <span>
#include <utility>

#include "Classes/kit/Bursts.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/Nodes.h"
#include "Classes/kit/Paging.h"
#include "Classes/kit/ScrollLayer.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/LanguageSelection.h"
#include "Classes/shell/Levels.h"
#include "Classes/shell/Main_Screen.h"
#include "Classes/shell/RoundFadeTransition.h"
#include "Classes/shell/SoundSwitches.h"
#include "Classes/shell/demoClass.h"

namespace sunquill {
namespace {

enum Tag {
    kHomeTag = 10,
    kLanguageTag = 11,
    kNextPageTag = 100,
    kPreviousPageTag = 101,
    kFirstCardTag = 2000,
    kPopupTag = 2373,
};

constexpr int kCardCount = kLevelCount + 1;  // the arrows never reach the last
// The cards after these stay enabled, and a second tap on one of them is stopped by `isLeaving`.
constexpr int kLockedCardCount = 5;          // a launch disables this many
constexpr int kCornerZ = 1000;

Action bounce() { return sequence(scaleTo(0.2f, 0.9f), scaleTo(0.1f, 1)); }

void hideHostControls() {
    demoClass::ZYLPromotion_ShowHomeScreenPopup(false);
    demoClass::ZYLPromotion_HideMoreButton();
}

}  // namespace

void LevelScreen::init() {
    resetLevelProgress();
    Globals& state = globals();
    state.isMainScreen = false;
    state.isMultiLanguagePopupOpen = false;
    // A launch leaves this set. If it stayed so, the arrows, the corner buttons and the maze's
    // card would ignore taps here.
    state.touchManage = false;
    state.scallingDone = false;
    demoClass::ZYLPromotion_HideMoreButton();

    addSprite(this, "Main_bg.png", kWindowCentre);
    addLevelStrip();
    addCornerButtons();
    addPageArrows();

    scheduleOnce(&LevelScreen::FullAd, 0.9f);
    schedule(&LevelScreen::touchManaging, 0);
    schedule(&LevelScreen::Scaling, 0);
    GoogleAnalytics::sendScreen("sunquill_LevelScreen");
}

void LevelScreen::addLevelStrip() {
    levelButtons =
        numberedItems("Level_%d.png", kCardCount, callbackTo(this, &LevelScreen::ActionOnLevel));
    // Tags run from 2000 in card order, and ActionOnLevel works the level out from them.
    int tag = kFirstCardTag;
    for (MenuItem* const card : levelButtons) card->setTag(tag++);

    levelStrip = addChild(ScrollLayer::create(levelButtons));
    // The exchange gives true just once, and then the strip is left to make its entrance. Later
    // screens open at the page of the level last entered.
    if (!std::exchange(globals().isScrollLayerFirstTime, false)) {
        levelStrip->moveToPage(globals().RunningPhase);
    }
}

void LevelScreen::addCornerButtons() {
    Menu* const cornerMenu = addNode(this, Menu::create(), {0, 0}, {.z = kCornerZ});
    const auto add = [&](const char* picture, Point place, Tag tag, float rest) {
        MenuItem* const item = MenuItem::create(picture, this, &LevelScreen::ActionOnButton);
        item->setTag(tag);
        // A bounce takes 0.3 seconds, so with rests of 1 and 1.5 the buttons repeat every 1.3 and
        // 1.8 seconds and do not move in step.
        item->run(forever(bounce(), delay(rest)));
        return addNode(cornerMenu, item, place);
    };
    homeButton = add("Setting_back.png", {850, 700}, kHomeTag, 1);
    languageButton = add("Main_multy.png", {950, 700}, kLanguageTag, 1.5f);
}

void LevelScreen::addPageArrows() {
    const auto onTap = callbackTo(this, &LevelScreen::menu_Action);
    nextPageArrow = addButton(this, "Setting_Next.png", {953, 397}, kNextPageTag, onTap).item;
    previousPageArrow =
        addButton(this, "Setting_back.png", {70, 397}, kPreviousPageTag, onTap).item;
    dimArrowsAtEnds();
}

void LevelScreen::FullAd() {
    demoClass::ZYLPromotion_ShowMoreButton();
    setBackKeyEnabled(true);
    demoClass::ZYLPromotion_ShowHomeScreenPopup(false);
    demoClass::ShowFullScreenAd();
}

void LevelScreen::touchManaging() {
    if (!globals().touchManage) enableFirstCards(true);
}

void LevelScreen::Scaling() {
    // The vector counts from 0, so level 5 is entry 4. Scale 0 hides the card but keeps its place
    // in the vector.
    levelButtons[kMazeLevel - 1]->setScale(globals().scallingDone ? 0 : 1);
}

void LevelScreen::enableFirstCards(bool enabled) {
    for (MenuItem* const card : std::span(levelButtons).first(kLockedCardCount)) {
        card->setEnabled(enabled);
    }
}

void LevelScreen::menu_Action(MenuItem* arrow) {
    // The running delay below makes hasActions true, so a quick second tap does not turn another
    // page.
    if (isLeaving || !isLit(arrow) || arrow->hasActions() || globals().touchManage) return;
    arrow->run(delay(0.5f));  // deaf for so long
    arrow->run(squeeze(0.1f, 0.9f));
    arrow == nextPageArrow ? levelStrip->moveToNextPage() : levelStrip->moveToPreviousPage();
    dimArrowsAtEnds();
}

// On page 1 the previous arrow goes dim, on page 8 the next one. menu_Action ignores an arrow that
// is not lit, so this also keeps the strip within the levels.
void LevelScreen::dimArrowsAtEnds() {
    const int page = globals().Which_Page;
    lightArrow(previousPageArrow, page != 1);
    lightArrow(nextPageArrow, page != kLevelCount);
}

void LevelScreen::ActionOnButton(MenuItem* item) {
    if (isLeaving || globals().touchManage) return;
    item->run(bounce());
    if (item == homeButton) {
        // Set before the wait of 0.3 seconds, so that a card tapped meanwhile cannot start a
        // level.
        isLeaving = true;
        // Before the click, which would otherwise be silenced too.
        stopAllEffects();
        playEffect(PanelClickSound);
        demoClass::ZYLPromotion_HideMoreButton();
        scheduleOnce(&LevelScreen::NavigationToHome, 0.3f);
    } else if (item == languageButton) {
        playEffect(PanelClickSound);
        language = addChild(LanguageSelection::create(), kFrontZ);
        language->setTag(kPopupTag);
    }
}

void LevelScreen::keyBackClicked() {
    // One press closes the popup and clears the flag, so the next press goes home.
    if (std::exchange(globals().isMultiLanguagePopupOpen, false)) {
        // A launch sets the flag too, with no popup behind it.
        if (language) std::exchange(language, nullptr)->removeFromParent();
        demoClass::ZYLPromotion_ShowMoreButton();
    } else if (!isLeaving) {
        stopAllEffects();
        NavigationToHome();
    }
}

void LevelScreen::ActionOnLevel(MenuItem* card) {
    if (isLeaving) return;
    Globals& state = globals();
    setBackKeyEnabled(false);
    state.character = 0;
    hideHostControls();

    // Tag 2004 gives 2004 - 2000 + 1 = 5, the maze. The ninth card gives 9, which is no level, and
    // starts nothing.
    const int level = card->tag() - kFirstCardTag + 1;
    if (level > kLevelCount || (level == kMazeLevel && state.touchManage)) return;

    addBurst(this, kToolBurst, {503, 390}, kFrontZ);
    state.RunningPhase = level;
    state.isMultiLanguagePopupOpen = true;
    state.touchManage = true;
    isLeaving = true;
    // The lock holds because `touchManage` is already set; with it clear, touchManaging would
    // enable the cards again on the next frame.
    disabledLevel();
    // The burst gets half a second before the scene changes.
    scheduleOnce(&LevelScreen::Navigation, 0.5f);
}

void LevelScreen::Navigation() {
    hideHostControls();
    // A card can be caught as it slides away. The settings panel counts on from `Which_Page`, so
    // that must be the card's page and not the one that the strip went on to.
    levelStrip->stopAllActions();
    globals().Which_Page = globals().RunningPhase;
    leaveFor(runningLevelScene());
}

void LevelScreen::NavigationToHome() { leaveFor(Main_Screen::scene()); }

// Timers run on during the transition, and a second way out must not cut into the first.
void LevelScreen::leaveFor(Scene* scene) {
    unschedule(&LevelScreen::Navigation);
    unschedule(&LevelScreen::NavigationToHome);
    roundFadeTo(scene);
}

}  // namespace sunquill
