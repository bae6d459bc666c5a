#pragma once

#include "Classes/kit/Screen.h"

namespace engine {
class SkeletonAnimation;
}

namespace sunquill {

// The tags of the main screen's buttons.
enum class MainScreenButton { play = 101, music = 103, language, voice, playPressed = 111 };

// The front screen: the beach, the title in the player's language, four children, the play
// button, the sound switches and the way to the language popup.
class Main_Screen : public Screen<Main_Screen> {
public:
    void init();
    void touchesBegan(Touches touches) override;
    void keyBackClicked() override;

private:
    // Main_Screen.cpp: the opening, and what the player can do.
    void title_Sound();                                // says the game's name
    void title_Touch() { titleTapReady = true; }       // that is over
    void touch_On();                                   // the same, after a tap on the title
    void key_back_stop() { setBackKeyEnabled(true); }  // ends the opening wait for the back key
    void custom_Popup();  // starts the birdsong, and tells the host that the screen is up
    void menu_Action(MenuItem* item);  // any button was tapped
    void play();
    void openLanguagePopup();
    void birdSoundStop();
    void level_Redirect();  // on to the level screen

    // Main_ScreenBuilding.cpp
    void addBeach();
    void addTitle();
    void addBirds();
    void addButtons();
    MenuItem* flyIn(const char* picture, MainScreenButton button, Point from, Point to);

    // Main_ScreenCharacters.cpp
    void addCharacters();
    void boy_Expression();
    void girl1_Exression();  // the girl with the ball
    void girl2_Exression();  // the girl in the sea
    void girl3_Exression();  // the girl on the log

    Node* birdSoundHolder = nullptr;     // runs the birdsong, and shows nothing
    Layer* mainLanguagePopup = nullptr;  // the one that this screen opened last
    Sprite* mainTitleSprite = nullptr;
    MenuItem* mainPlayItem = nullptr;
    MenuItem* mainMusicItem = nullptr;
    MenuItem* mainVoiceItem = nullptr;
    MenuItem* mainLanguageItem = nullptr;
    SkeletonAnimation* boySkeleton = nullptr;
    SkeletonAnimation* standingGirlSkeleton = nullptr;
    SkeletonAnimation* seaGirlSkeleton = nullptr;
    SkeletonAnimation* beachGirlSkeleton = nullptr;
    bool titleTapReady = false;  // a tap on the title says its name again
};

}  // namespace sunquill
