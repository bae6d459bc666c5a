#pragma once

#include <vector>

#include "Classes/kit/Screen.h"

namespace sunquill {

class ScrollLayer;

// Where the player picks a level: a card on each page of a strip, two page arrows, and buttons for
// home and for the language popup.
class LevelScreen : public Screen<LevelScreen> {
public:
    void init();
    void keyBackClicked() override;

private:
    void addLevelStrip();
    void addCornerButtons();
    void addPageArrows();
    void FullAd();  // ends the opening wait, and asks the host for an advertisement

    // Every frame.
    void touchManaging();  // unlocks the cards unless a level is being launched
    void Scaling();        // hides the maze's card while `scallingDone` is set

    void menu_Action(MenuItem* arrow);  // a page arrow was tapped
    void dimArrowsAtEnds();
    void ActionOnButton(MenuItem* item);  // home and language
    void ActionOnLevel(MenuItem* card);   // a card was tapped
    void disabledLevel() { enableFirstCards(false); }
    void enableFirstCards(bool enabled);

    void Navigation();  // into level `RunningPhase`
    void NavigationToHome();
    void leaveFor(Scene* scene);

    std::vector<MenuItem*> levelButtons;
    ScrollLayer* levelStrip = nullptr;
    MenuItem* nextPageArrow = nullptr;
    MenuItem* previousPageArrow = nullptr;
    MenuItem* homeButton = nullptr;
    MenuItem* languageButton = nullptr;
    Layer* language = nullptr;  // the popup that this screen opened last
    bool isLeaving = false;     // home or a card was tapped: nothing else answers from then on
};

}  // namespace sunquill
