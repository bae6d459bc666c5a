/*
 * Runs the front screen: its timed opening, its buttons and its way out. init settles the language
 * and shared state before it builds the picture, then sets timers for the title's voice, the back
 * key and the birdsong. Button taps arrive in menu_Action, which tells them apart by tag. Play
 * locks itself and leads to the level screen after half a second.
 */
#include "Classes/shell/Main_Screen.h"

#include <utility>

#include "Classes/kit/Bursts.h"
#include "Classes/kit/Effects.h"
#include "Classes/kit/EntryEffects.h"
#include "Classes/kit/Nodes.h"
#include "Classes/kit/SoundAction.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/LanguageSelection.h"
#include "Classes/shell/LevelScreen.h"
#include "Classes/shell/RoundFadeTransition.h"
#include "Classes/shell/SoundSwitches.h"
#include "Classes/shell/demoClass.h"

namespace sunquill {
namespace {

constexpr const char* kTitleVoice = "SUNQUILL.mp3";
constexpr float kTitleVoiceSeconds = 2;
constexpr int kPopupZ = 2000;

void resetSharedState() {
    Globals& state = globals();
    state.isMainScreen = true;
    state.isMultiLanguagePopupOpen = false;  // an earlier screen's popup went with it
    state.Phase3_enter = false;
    state.character = 0;
    state.dress_check = OutfitDefaults::dress;
    state.cap_check = OutfitDefaults::apron;
    state.shose_check = OutfitDefaults::shoes;
}

void wobble(MenuItem* item) { EntryEffects::EntryAction(item, 0.2f, ActionEffects::SquashStretch); }

}  // namespace

void Main_Screen::init() {
    // Comes before addTitle, which picks its picture by `LanguageID`; this call brings that number
    // into the range 0 to 10.
    settleLanguage();
    resetSharedState();
    setTouchEnabled(true);
    demoClass::ZYLPromotion_ShowMoreButton();

    addBeach();
    addTitle();
    addBirds();
    addButtons();
    addCharacters();

    scheduleOnce(&Main_Screen::title_Sound, 0.3f);
    scheduleOnce(&Main_Screen::key_back_stop, 1);
    scheduleOnce(&Main_Screen::custom_Popup, 1.2f);
    GoogleAnalytics::sendScreen("sunquill_Main_Screen");
}

void Main_Screen::title_Sound() {
    demoClass::ZYLPromotion_ShowMoreButton();
    playEffect(kTitleVoice);
    // Title taps count from about 2.3 seconds after the start: 0.3 until the voice begins and 2
    // while it speaks.
    scheduleOnce(&Main_Screen::title_Touch, kTitleVoiceSeconds);
}

void Main_Screen::custom_Popup() {
    // Play can be tapped before this timer fires. The level screen has then cleared the flag, and
    // neither birdsong nor home popup may start over it.
    if (!globals().isMainScreen) return;
    birdSoundHolder->run(forever(SoundAction::create("Bird sound - Main Screen.mp3", 2)));
    demoClass::ZYLPromotion_ShowHomeScreenPopup(true);
}

void Main_Screen::touchesBegan(Touches touches) {
    if (!titleTapReady || !isTouched(mainTitleSprite, toLocal(touches.front().location))) return;
    titleTapReady = false;
    // Ends the endless hop and waggle, which do not resume. They can be caught at a tilt, so scale
    // and rotation are put back before the title shrinks and grows again.
    mainTitleSprite->stopAllActions();
    mainTitleSprite->setScale(1);
    mainTitleSprite->setRotation(0);
    mainTitleSprite->run(scaleTo(0.2f, 0.7f), scaleTo(1, 1));
    playEffect(kTitleVoice);
    // Touches stay off for the two seconds of the voice, so taps cannot make it overlap itself.
    setTouchEnabled(false);
    scheduleOnce(&Main_Screen::touch_On, kTitleVoiceSeconds);
}

void Main_Screen::touch_On() {
    titleTapReady = true;
    setTouchEnabled(true);
}

void Main_Screen::menu_Action(MenuItem* item) {
    switch (static_cast<MainScreenButton>(item->tag())) {
        case MainScreenButton::play: return play();
        case MainScreenButton::language: return openLanguagePopup();
        case MainScreenButton::music:
            wobble(mainMusicItem);
            toggleMusic();
            mainMusicItem->setNormalPicture(musicSwitchPicture());
            return mainMusicItem->setSelectedPicture(musicSwitchPicture());
        case MainScreenButton::voice:
            toggleVoice();
            return mainVoiceItem->setNormalPicture(voiceSwitchPicture());
        case MainScreenButton::playPressed: return;
    }
}

void Main_Screen::play() {
    demoClass::ZYLPromotion_HideMoreButton();
    // With the new tag menu_Action ignores further taps, so the timers below are set once.
    mainPlayItem->setTag(static_cast<int>(MainScreenButton::playPressed));
    Effects::ShakingJelly_Circle_Inner(mainPlayItem, 0.3f, 0.1f);
    addBurst(this, kToolBurst, {550, 340}, kFrontZ);
    setBackKeyEnabled(false);
    // The birdsong is set to stop a second after the redirect, which comes first although it is
    // scheduled second.
    scheduleOnce(&Main_Screen::birdSoundStop, 1.5f);
    scheduleOnce(&Main_Screen::level_Redirect, 0.5f);
}

void Main_Screen::birdSoundStop() {
    birdSoundHolder->stopAllActions();
    stopAllEffects();
}

void Main_Screen::level_Redirect() {
    // Switched off again because key_back_stop may have run since play: with a tap at 0.7 seconds,
    // it enables the key at 1 and the redirect comes at 1.2.
    setBackKeyEnabled(false);
    roundFadeTo(LevelScreen::scene());
}

void Main_Screen::openLanguagePopup() {
    wobble(mainLanguageItem);
    // Before the click, so that the click itself is heard.
    stopAllEffects();
    playEffect(PanelClickSound);
    mainLanguagePopup = addChild(LanguageSelection::create(), kPopupZ);
}

void Main_Screen::keyBackClicked() {
    stopAllEffects();
    // The flag decides, not the pointer: a popup closed by its own button clears the flag but
    // stays in the scene, and the pointer to it remains set.
    if (std::exchange(globals().isMultiLanguagePopupOpen, false) && mainLanguagePopup) {
        std::exchange(mainLanguagePopup, nullptr)->removeFromParent();
        demoClass::ZYLPromotion_ShowHomeScreenPopup(true);
        demoClass::ZYLPromotion_ShowMoreButton();
    } else {
        demoClass::getInstance();
    }
}

}  // namespace sunquill
