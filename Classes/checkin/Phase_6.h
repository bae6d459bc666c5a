#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "Classes/checkin/Guests.h"
#include "Classes/checkin/SignaturePad.h"
#include "Classes/kit/LevelScene.h"
#include "engine/scene/Label.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace sunquill::checkin {

struct BagFacts;

// Level 6, the check-in desk. One scene serves one guest: luggage, passport, four wishes,
// signature, key card. Then the scene replaces itself for the next of the six.
class Phase_6 : public Level<Phase_6> {
public:
    void init();
    void update(float seconds) override;  // watches for the end of the round

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    // One of the three pieces of luggage.
    struct Bag {
        const BagFacts* facts = nullptr;
        Sprite* floorBag = nullptr;  // the one that is dragged, and rides on the trolley
        Sprite* handBag = nullptr;   // its double in the guest's fist, if it is carried
        Sprite* bagHand = nullptr;   // the hint hand over it
        bool loaded = false;
    };

    // One of the four wishes, in the order in which they are asked.
    struct Choice;
    enum ChoiceStep { roomStep, bedStep, smokingStep, foodStep };
    static const Choice& choiceOf(ChoiceStep step);

    // Phase_6.cpp: the scene, and the loop of guests.
    void addLobby();
    void addDesk();
    void addTrolley();
    void addPointers();
    void start_Sound();  // the welcome
    void TouchEnable() { setTouchEnabled(true); }
    void showDrag(Point from, Point to, float wait = 0);
    void phase_6_complet();  // looks every second whether a key card has been handed over
    void phase_complet();    // the burst for that
    void Navigate();         // on to the next guest

    // Moods.cpp: the guest.
    const Guest& guest() const { return kGuests.at(guestNumber - 1); }
    void character_randomly();  // draws the guest, who then comes in
    Sprite* addToHand(const std::string& picture, const char* bone, Point offset, int z);
    void Exression();     // an idle look
    void SadExression();  // nobody has played for a while
    void cheerUp();
    void awaitSadness();
    void glance(const char* animation);

    // Luggage.cpp
    void addFloorBags();
    void addHandBags();
    void addBagHands();
    void next_sound();  // asks for the luggage
    void pickUpBag();
    void dragBag();
    Bag& letGoOfBag();
    void loadBag(Bag& bag);
    std::ptrdiff_t bagsLoaded() const { return std::ranges::count(bags, true, &Bag::loaded); }
    void releaseBag();
    void wheelLuggageAway();

    // Passport.cpp
    void offerPassport();
    void pickUpPassport();
    void dragPassport();
    void releasePassport();
    void letGoOfPassport();
    void PassportScanAnimation();  // the scanner runs
    void selection_window();       // the monitor opens, with the first options
    void closeWindow();
    void returnPassport();

    // Choices.cpp: the wishes.
    void hintImage();  // the guest's bubble, with the first wish
    void makeWish(ChoiceStep step);
    Sprite* addOption(const Choice& choice, int number);
    void offerOptions(ChoiceStep step);
    // The options of the later wishes.
    void bed_selection() { offerOptions(bedStep); }
    void smoke_selection() { offerOptions(smokingStep); }
    void food_selection() { offerOptions(foodStep); }
    void pickOption();
    void judgeOption();
    void acceptOption();
    void refuseOption();
    void sound_value() { tryAgainLock = false; }  // "try again" may be said again

    // KeyCard.cpp: the signature, and then the card.
    void signature_selection();  // the pad appears
    void acceptSignature();
    void PrinterAnimation();  // the card is printed
    void pickUpCard();
    void dragCard();
    void handOverCard(Point guestsHand);
    void seeGuestOff();
    void releaseCard();

    int guestNumber = 1;
    SkeletonAnimation* guestSkeleton = nullptr;
    bool sadShown = false;

    Sprite* arrowSprite = nullptr;
    Sprite* pointerHand = nullptr;  // shows where the passport and the key card go

    std::array<Bag, 3> bags;
    Bag* bagDrag = nullptr;  // the one under the finger
    Sprite* trolleyBack = nullptr;
    Sprite* trolleyFront = nullptr;

    Sprite* passportClosed = nullptr;
    Sprite* passportOpen = nullptr;
    Sprite* passportHand = nullptr;  // back in the guest's hand
    Sprite* scannerClosed = nullptr;
    Sprite* scannerOpen = nullptr;
    Sprite* scanLight = nullptr;
    bool passportReady = false;  // from the third bag until the scan
    bool passportDrag = false;

    Sprite* deskMonitor = nullptr;
    Sprite* screensaver = nullptr;
    Layer* windowLayer = nullptr;  // the monitor, close up
    Sprite* hintPopup = nullptr;
    Sprite* hintItem = nullptr;
    ChoiceStep choiceStep = roomStep;
    std::vector<Sprite*> options;  // tagged from 1; none while no wish is open
    Sprite* pickedOption = nullptr;
    int wantedChoice = 0;
    bool tryAgainLock = false;

    SignaturePad* signing = nullptr;  // the pad, until the signature is accepted

    Sprite* printerBottom = nullptr;
    Sprite* printerTop = nullptr;
    Label* printLabel = nullptr;
    Sprite* keyCard = nullptr;
    Sprite* cardHand = nullptr;  // the key card in the guest's hand
    bool cardReady = false;      // from the signature until the handover
    bool cardDrag = false;
};

}  // namespace sunquill::checkin
