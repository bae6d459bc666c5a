#pragma once

#include <array>

#include "Classes/bedroom/Chooser.h"
#include "Classes/bedroom/Outfit.h"
#include "Classes/bedroom/Stain.h"
#include "Classes/kit/LevelScene.h"

namespace sunquill::bedroom {

// Level 2's second scene. The room boy cleans the bedroom in a fixed chain of steps, each started
// by the end of the one before, and each with a source file of its own:
//
//     dusting, making the bed, its cover, vacuuming, wiping,
//     the basin (litter, towel, puzzle), the gift.
//
// A step's `pickUp`, `drag` and `release` functions do nothing unless the touch is theirs.
class phase2_bad_room_view : public Level<phase2_bad_room_view> {
public:
    void init();
    std::vector<Node*> snapshotHiddenNodes() const override;

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;
    void keyBackClicked() override;

private:
    using Bedroom = phase2_bad_room_view;

    static constexpr Point kRoomBoyHome{102, 90};
    static constexpr Point kToolHome{147, 422};  // in his fist
    static constexpr Point kAboveFinger{0, 40};  // where a held thing can be seen

    // phase2_bad_room_view.cpp: the room, and what all the steps use.
    Sprite* addArrow(Point position, float rotation = 0, int z = 1);
    Sprite* addHintHand(Point position, float scale, float rotation = 0);
    // Shows and hides the hand that points at the offered tool.
    void start_tools_hint_fist() { toolHintHand->setVisible(true); }
    void and_work_hand_hint() { toolHintHand->setVisible(false); }
    void prtical_done_event(Point point);  // the burst of a finished piece of work
    void playRubSound(const char* file);
    void sound_mange();  // ends the rub sound
    void welcome_Sound() { playEffect("TIME TO CLEAN THE ROOM.mp3"); }

    HintAnimation* bath_hint = nullptr;  // the hand that shows a whole drag
    Sprite* toolHintHand = nullptr;      // points at what the room boy offers
    EffectId rubSoundId = kNoEffect;
    bool rubSoundPlaying = false;

    // Moods.cpp: the room boy, and the praise.
    void addTheRoomBoy();
    void callRoomBoy() { roomBoy->run(moveTo(0.5f, kRoomBoyHome)); }
    void dismissRoomBoy(float x = -1202) { roomBoy->run(moveTo(0.5f, {x, kRoomBoyHome.y})); }
    void glance(const char* look) { roomBoy->set(look, Play::once); }
    void rad_haappy();  // a random look
    void ran_sed();     // nobody has played for a while
    void cheerUp();
    void awaitSadness() { schedule(&Bedroom::ran_sed, kSecondsUntilSad); }
    void tools_fist_sound();   // praise: for a sweep
    void tools_fist_sound1();  // for a cover
    void tools_fist_sound2();  // for the vacuuming
    void tools_fist_sound3();  // for a stain on the wall, or a piece of litter
    void tools_fist_sound4();  // for a gift

    SkeletonAnimation* roomBoy = nullptr;
    bool roomBoySad = false;

    // Dusting.cpp
    struct DustSpot {
        Sprite* sprite = nullptr;
        Sprite* arrow = nullptr;
        Sprite* clump = nullptr;  // its small copy on the dustpan
        bool done = false;
    };

    void addDustSpots();
    void addDustingTools();
    void char_enter();  // the room boy brings the dustpan and the broom
    void pickUpDuster();
    void dragDuster();
    void releaseDuster();
    void sweep(std::size_t index);
    void playSweep(std::size_t index);
    void fist_tools_particl(Point point);  // a puff of dust
    // Shows and hides the arrows at the dust.
    void hint_other_durt_work() { showArrows(dustSpots, true); }
    void hint_other_durt_work_false() { showArrows(dustSpots, false); }
    void other_durt_opacitey();  // the swept dust has reached the dustpan
    void set_porper_pos();       // the tools are back in his hand
    void next_tools();           // ends the step, if no dust is left

    std::array<DustSpot, 5> dustSpots;
    Sprite* dusterSprite = nullptr;  // the dustpan
    Sprite* broomSprite = nullptr;
    Sprite* broomSweepSprite = nullptr;
    int dustSweepCount = 10;  // a sweep is praised while this is even
    bool dusterHeld = false;

    // BedLinen.cpp: the bed, and the fresh linen that opens its popup.
    void addBed();
    void addBedHandTool();
    void work_seconde_tools();  // starts the step
    void pickUpBedHandTool();
    void dragBedHandTool();
    void releaseBedHandTool();
    void dropBedHandTool();
    void showBedMade();

    std::array<Sprite*, 4> roomPillows{};
    std::array<Sprite*, 2> bedHandGuides{};  // two more folds of the pile on the bed
    Sprite* bedHandTool = nullptr;           // the linen
    Sprite* bedHandPoint = nullptr;          // where the linen and the gift are dropped
    Sprite* bedArrow = nullptr;
    Sprite* bedCover = nullptr;
    bool bedHandHeld = false;
    bool bedHandPlaced = false;

    // BedPopup.cpp: two pillows, then the sheet.
    struct Pillow {
        Sprite* sprite = nullptr;
        Sprite* target = nullptr;
        Sprite* hintHand = nullptr;
        bool done = false;
    };

    void addBedPopup();
    void openBedPopup();
    void pickUpPillow();
    void dragPillow();
    void releasePillow();
    void placePillow(std::size_t index);
    void pillow_partical(Point point);  // feathers
    void bad_view_hint();               // the first pillow's hint; it takes turns with the second's
    void bad_view_hint1();
    void bad_view_hint2();  // the sheet's, once both lie in place
    void hintPillow(std::size_t index);
    void hidePillowHints();
    void pullSheet();
    void finishSheet();

    Layer* bedPopupLayer = nullptr;
    Sprite* sheetFrame = nullptr;
    Sprite* sheetArea = nullptr;  // the strip down the sheet's middle
    Sprite* sheetGrip = nullptr;  // follows the finger
    std::array<Pillow, 2> pillows;
    std::optional<std::size_t> heldPillow;
    int sheetRubCount = 0;
    bool bedStepOpen = false;

    // BedCovers.cpp
    void addCoverChooser();
    void bad_chang_scroll();                 // opens the chooser
    void change_bad_Action(MenuItem* item);  // a cover was tapped
    void main_textuerchange();               // it has reached the bed
    void menu_Action(MenuItem* item);        // an arrow, or done
    void turnCoverPage(int step);
    // The next and the previous arrow have rested.
    void scroll_mainge() { covers.nextMenu->setTouchEnabled(true); }
    void scroll_mainge1() { covers.previousMenu->setTouchEnabled(true); }
    void go_the_third_tools_used();  // ends the step

    Chooser covers;
    int coverPage = 0;

    // Vacuuming.cpp
    void addVacuuming();
    void work_third_tools();  // starts the step
    void pickUpVacuum();
    void dragVacuum();
    void releaseVacuum();
    void vacuumSpot(std::size_t index);
    void setVacuumHeld(bool held);
    void putVacuumBack();
    void dryer_partcil(Point point);  // a puff of sucked-up dust
    void restartLatestPuff();
    void removeSettledPuffs();
    // Shows and hides the arrows at the sand.
    void hint_show_tools3() { showArrows(vacuumDustSpots, true); }
    void hint_hind_tools3() { showArrows(vacuumDustSpots, false); }
    void work_complet_tools3();  // ends the step, if both spots are clean

    std::array<Stain, 2> vacuumDustSpots;
    Sprite* vacuumSprite = nullptr;
    Sprite* vacuumInUseSprite = nullptr;
    Sprite* vacuumPoint = nullptr;
    std::vector<ParticleSystem*> dryerBursts;  // the puffs in the scene, oldest first
    bool vacuumHeld = false;

    // Wiping.cpp
    void addWiping();
    void forth_tools_start();  // starts the step
    void pickUpWiper();
    void dragWiper();
    void releaseWiper();
    void wipeSpot(std::size_t index);
    void putWiperBack();
    // Shows and hides the arrows at the stains.
    void hint_tools4_work() { showArrows(wallSpots, true); }
    void hint_tools4_work_false() { showArrows(wallSpots, false); }
    void go_to_the_bath_view();  // ends the step

    std::array<Stain, 4> wallSpots;
    Sprite* wiperSprite = nullptr;
    Sprite* wiperPoint = nullptr;
    bool wiperHeld = false;

    // Basin.cpp: opening and closing its popup.
    enum class BasinState { waiting = 0, closed = 22, open = 33, finished };

    // A piece of litter, or of the puzzle.
    struct BathThing {
        Sprite* sprite = nullptr;
        bool done = false;
    };

    void addBasin();
    void furnishBathLayer();
    void offerBasin();
    void tapBasin();
    void opene_the_bath_view();  // opens the popup
    void closeBasinEarly();
    void shrinkBathLayer();
    void bath_view_reused();  // everything in the popup starts afresh
    std::optional<std::size_t> touchedThing(std::span<const BathThing> things) const;

    Layer* bathLayer = nullptr;
    Sprite* basinHitBox = nullptr;
    Sprite* basinHintHand = nullptr;
    Sprite* bathClose = nullptr;
    BasinState basinState = BasinState::waiting;

    // BasinLitter.cpp
    void addLitter();
    void moveBin(bool in);
    void pickUpLitter();
    void dragLitter();
    void releaseLitter();
    void binLitter(BathThing& litter);
    void bath_view_hand_indecation1();  // the three hints, which take turns
    void bath_view_hand_indecation2();
    void bath_in_twool_work_done();
    void hintLitter(std::size_t index, void (Bedroom::*next)());
    void prtical_done_event1() { prtical_done_event(kOverTheBin); }  // the burst over the bin
    void stop_the_effect_tools();  // the bin leaves, the towel comes

    static constexpr Point kOverTheBin{796, 357};
    std::array<BathThing, 3> bathObjects;
    std::optional<std::size_t> heldBathObject;
    Sprite* binBack = nullptr;
    Sprite* binFront = nullptr;
    Sprite* binMouth = nullptr;

    // BasinTowel.cpp
    void addTowelHints();
    void addDirtAndTowel();
    void offerTowel();
    void vath() { towelHintHand->setVisible(true); }  // points at the towel
    void pickUpTowel();
    void dragTowel();
    void releaseTowel();
    void rubDirt(std::size_t index);
    void putTowelBack();
    // Shows and hides the arrows at the dirt.
    void hint_of_bath_durt_show() { showArrows(dirtSpots, true); }
    void hint_of_baht_durt_hide() { showArrows(dirtSpots, false); }
    void roome_the_towel_view();  // the towel leaves

    std::array<Stain, 2> dirtSpots;
    Sprite* towelButton = nullptr;  // folded
    Sprite* towelSprite = nullptr;  // in the hand
    Sprite* towelHintHand = nullptr;
    bool towelHeld = false;

    // BasinPuzzle.cpp
    void addPuzzle();
    void puzzal_view_start();  // the tray comes in
    void pickUpPiece();
    void dragPiece();
    void releasePiece();
    void placePiece(std::size_t index);
    // Each piece's hint, which hands over to the next.
    void hint_puzzal_in_baht_fist() { hintPiece(0); }
    void hint_puzzal_in_baht_fist1() { hintPiece(1); }
    void hint_puzzal_in_baht_fist2() { hintPiece(2); }
    void hint_puzzal_in_baht_fist3() { hintPiece(3); }
    void hintPiece(std::size_t index);
    void hidePuzzleHint();
    void lest_tools_work();  // ends the basin's step, if every piece is in place

    static constexpr std::array kPuzzleHints{
        &Bedroom::hint_puzzal_in_baht_fist, &Bedroom::hint_puzzal_in_baht_fist1,
        &Bedroom::hint_puzzal_in_baht_fist2, &Bedroom::hint_puzzal_in_baht_fist3};
    std::array<BathThing, 4> puzzlePieces;
    std::array<Sprite*, 4> puzzleShadows{};
    std::optional<std::size_t> heldPiece;
    Sprite* puzzlePanel = nullptr;
    Sprite* puzzleHintHand = nullptr;

    // Gift.cpp
    void addGift();
    void offerGift();
    void pickUpGift();
    void dragGift();
    void releaseGift();
    void dropGift();
    void gift_chang_scroll() { gifts.slideIn(); }  // opens the chooser
    void change_gift_Action(MenuItem* item);       // a gift was tapped
    void main_textuerchange_gift();                // it has reached the bed
    void menu_Action_gift(MenuItem* item);         // an arrow, or done
    void phase2_complet_particl();                 // the level is complete

    Chooser gifts;
    Sprite* giftSprite = nullptr;
    Sprite* giftArrow = nullptr;
    bool giftPending = true;  // it has yet to be put on the bed
    bool giftHeld = false;
};

}  // namespace sunquill::bedroom
