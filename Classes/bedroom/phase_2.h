#pragma once

#include <array>

#include "Classes/bedroom/Outfit.h"
#include "Classes/kit/LevelScene.h"

namespace sunquill::bedroom {

// Level 2's first scene: the player picks the room boy's uniform, apron and shoes from three
// lists, and goes on to the bedroom at any time.
class phase_2 : public Level<phase_2> {
public:
    void init();
    std::vector<Node*> snapshotHiddenNodes() const override;

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override { noteTouch(touches); }
    void touchesEnded(Touches touches) override;

private:
    // Everything that one category of clothes has on the screen.
    struct Wardrobe {
        MenuItem* tab = nullptr;
        Layer* container = nullptr;  // slides inside the list panel
        Menu* list = nullptr;        // built at each tap on the tab
        std::vector<Sprite*> previews;
        int worn = 0;
        bool chosen = false;
    };
    Wardrobe& wardrobe(OutfitCategory category) {
        return wardrobes[static_cast<std::size_t>(category)];
    }

    // phase_2.cpp: the scene and the room boy's moods.
    void welcome_Sound() { playEffect("TIME TO DRES UP NOW .mp3"); }
    void rad_haappy();  // a random look
    void ran_sed();     // nobody has played for a while
    void cheerUp();
    void awaitSadness() { schedule(&phase_2::ran_sed, kSecondsUntilSad); }

    // DressUpLists.cpp: the tabs, the lists and their arrows.
    void addTabsAndLists();
    void idle_Effect();             // each tab pulses once, in turn
    void dress_up(MenuItem* item);  // a tab or an arrow was tapped
    void openList(OutfitCategory category);
    void fillList(OutfitCategory category);
    void turnPage(bool toSecond);
    void showArrows(bool onSecondPage);
    void enableTabs(bool enabled);
    void scroll_mange1() { enableTabs(true); }  // the tabs have rested
    void panel_toch_mange();                    // the lists take taps

    // DressUpChoices.cpp: putting things on.
    void addPreviews();
    // An item of the uniforms, the aprons or the shoes was tapped.
    void dress_Panel_Touch(MenuItem* item) { choose(OutfitCategory::dress, item); }
    void cap_Panel_Touch(MenuItem* item) { choose(OutfitCategory::apron, item); }
    void shose_Panel_Touch(MenuItem* item) { choose(OutfitCategory::shoes, item); }
    void choose(OutfitCategory category, MenuItem* item);
    void takeOff(OutfitCategory category);
    void flyPreviews(OutfitCategory category);
    // Its preview has reached him.
    void ch_dress() { putOn(OutfitCategory::dress); }
    void ch_cap() { putOn(OutfitCategory::apron); }
    void ch_shose() { putOn(OutfitCategory::shoes); }
    void putOn(OutfitCategory category);
    void partcil_dressup(Point point);           // a burst
    void soud();                                 // praise, unless the last is still being said
    void changevalues() { praiseBusy = false; }  // the last has been said
    void Phase_Complete();                       // celebrates, once each list has been used

    SkeletonAnimation* roomBoy = nullptr;
    Sprite* leftPanel = nullptr;
    Sprite* listPanel = nullptr;
    Sprite* nextButton = nullptr;
    Button upArrow;
    Button downArrow;
    std::array<Wardrobe, 3> wardrobes;

    OutfitCategory openCategory = OutfitCategory::dress;
    std::size_t tabPulseStep = 0;
    bool completionShown = false;
    bool praiseBusy = false;
    bool roomBoySad = false;
};

}  // namespace sunquill::bedroom
