#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "Classes/kit/DesignPanel.h"
#include "Classes/kit/LevelScene.h"
#include "Classes/pool/Things.h"

namespace sunquill::pool {

// Level 1, the pool area. Its stages always come in this order: the clean-up, the chairs, the
// umbrellas, the toys, and the four children. One child with spray, drink and towel completes it.
class Phase1 : public Level<Phase1> {
public:
    void init();
    std::vector<Node*> snapshotHiddenNodes() const override { return {designPanel}; }

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

    // These are public so that the tables can name them. Each chair, umbrella and child needs
    // timers of its own.

    void hint_chair1Action() { hintChair(chairs[0]); }
    void hint_chair2Action() { hintChair(chairs[1]); }
    void hint_chair3Action() { hintChair(chairs[2]); }
    void hint_chair4Action() { hintChair(chairs[3]); }

    // The design panel opens for an umbrella, a design is tapped, and it is applied.
    void scroll_Entry() { openUmbrellaDesigns(&Phase1::umbrella1_Action); }
    void scroll1_Entry() { openUmbrellaDesigns(&Phase1::umbrella2_Action); }
    void scroll2_Entry() { openUmbrellaDesigns(&Phase1::umbrella3_Action); }
    void scroll3_Entry() { openUmbrellaDesigns(&Phase1::umbrella4_Action); }
    void umbrella1_Action(MenuItem* item) { chooseDesign(umbrellas[0], item); }
    void umbrella2_Action(MenuItem* item) { chooseDesign(umbrellas[1], item); }
    void umbrella3_Action(MenuItem* item) { chooseDesign(umbrellas[2], item); }
    void umbrella4_Action(MenuItem* item) { chooseDesign(umbrellas[3], item); }
    void umbrella1_textureChange() { applyDesign(umbrellas[0]); }
    void umbrella2_textureChange() { applyDesign(umbrellas[1]); }
    void umbrella3_textureChange() { applyDesign(umbrellas[2]); }
    void umbrella4_textureChange() { applyDesign(umbrellas[3]); }

    // Each child looks around, sulks, and finishes a drink.
    void girl1_Expression() { lookAround(0); }
    void boy_Expression() { lookAround(1); }
    void girl2_Expression() { lookAround(2); }
    void boy2_Expression() { lookAround(3); }
    void girl1_SadExression() { sulk(0); }
    void boy1_SadExression() { sulk(1); }
    void girl2_SadExression() { sulk(2); }
    void boy2_SadExression() { sulk(3); }
    void Char1_drinkEnd_Action() { endDrink(kids[0]); }
    void Char2_drinkEnd_Action() { endDrink(kids[1]); }
    void Char3_drinkEnd_Action() { endDrink(kids[2]); }
    void Char4_drinkEnd_Action() { endDrink(kids[3]); }

    // What each tool does to the child that it is dropped on.
    void giveSpray(Kid& kid);
    void giveDrink(Kid& kid);
    void giveTowel(Kid& kid);

private:
    // Phase1.cpp
    void welcome_Sound();
    void praiseAfter(float wait) { scheduleOnce(&Phase1::Appreciation, wait); }
    void Appreciation();  // a random word of praise
    bool checkCompletion();
    void phase_Complete();  // the level's reward

    // Scenery.cpp
    void addSky();
    void addGarden();
    void addPool();
    void addForeground();
    void sun_Expression();  // the sun looks around

    // Touches.cpp. A step returns true when it has dealt with the touch.
    using Step = bool (Phase1::*)();
    void tryInTurn(std::initializer_list<Step> steps);
    void noteTouchInPanel(Touches touches);

    // CleanUp.cpp
    void addCleanUp();
    void addContainer(Container& container, const ContainerFacts& facts, std::span<Litter> pieces);
    bool pickUpLitter();
    bool dragLitter();
    bool releaseLitter();
    void deliverLitter(Litter& piece);
    bool finishTowels();
    bool finishGarbage();
    bool sendAwayIfFull(Container& container, std::span<const Litter> pieces);
    void basket_Effect();  // a wiggle: "put it here"
    void dustbin_Effect();
    void idle_ObjectEffect();  // what still lies about starts to pulse
    void hint_Action();        // the hand shows the next piece's way

    // Chairs.cpp
    void addChairSpots();
    void addChairs();
    void chair_Action();  // starts the stage
    bool pickUpChair();
    bool dragChair();
    bool releaseChair();
    void placeChair(Chair& chair);
    void restartChairHints(float wait);
    void hintChair(const Chair& chair);
    bool finishChairs();

    // Umbrellas.cpp
    void addUmbrellas();
    void startUmbrellas();
    bool tapUmbrella();
    void loosen(Umbrella& umbrella, const char* picture, UmbrellaTapState state);
    void openUmbrella(Umbrella& umbrella);
    void reopenDesigns(const Umbrella& umbrella);
    void chooseDesign(Umbrella& umbrella, MenuItem* item);
    void applyDesign(const Umbrella& umbrella);
    bool finishUmbrellas();

    // Designs.cpp
    void addPreviews();
    void openUmbrellaDesigns(void (Phase1::*onDesign)(MenuItem*));
    void towel_ScrollEntry();  // opens the panel with the towel designs
    void openDesignPanel(DesignPanel::Setup setup);
    bool isDesignPanelOpen() const { return designPanel && designPanel->scaleX() == 1; }
    void closeDesignPanel(float slideSeconds, float openSeconds);
    void scroll_Exit();  // closes the panel, if it is open
    void menu_Action();  // the panel's done button
    void sendPreview(MenuItem* chosen, Sprite* preview, const std::string& picture, Action flight);
    void landPreview(Sprite* preview);
    void towel_Action(MenuItem* item);  // a towel design was tapped
    void towel_TextureChange();         // it has reached the child

    // Toys.cpp
    void addToys();
    void toy_Action();  // starts the stage
    bool pickUpToy();
    bool dragToy();
    bool releaseToy();
    void placeToy(Toy& toy);
    bool finishToys();

    // Kids.cpp
    void addKids();
    void startKids();

    // Moods.cpp
    void startMoods();
    void lookAround(std::size_t kid);
    void sulk(std::size_t kid);
    void cheerUp();
    void awaitSadness();

    // Tools.cpp
    void addTools();
    void bringInTools();
    void putToolsAway();
    void bringToolsBack();
    void enableTools(bool enabled);
    void enableOnly(Tool& tool);
    void hideHand() { indicationHand->setScale(0); }
    void showHandAfter(float wait);
    bool pickUpTool();
    void scaleArrows(const Tool& tool, float scale);
    void passOverDrinker();
    bool dragTool();
    bool releaseTool();

    // Gifts.cpp
    void spray_EndAction();  // the spray goes back to the panel
    void endDrink(Kid& kid);

    SkeletonAnimation* sunSkeleton = nullptr;
    Point toolPanelTouchPoint;  // `touchPoint` in the tool panel's coordinates

    Container basket;
    Container dustbin;
    std::array<Litter, 9> allLitter;
    const std::span<Litter> poolTowels = std::span(allLitter).first(4);
    const std::span<Litter> garbage = std::span(allLitter).last(5);
    bool towelStageDone = false;
    bool garbageStageDone = false;  // until the chair stage starts

    std::array<Chair, 4> chairs;
    bool chairStageDone = false;

    std::array<Umbrella, 4> umbrellas;
    bool umbrellaEnabled = false;
    DesignPanel* designPanel = nullptr;  // built afresh at every opening
    Sprite* umbrellaPreview = nullptr;
    Sprite* towelPreview = nullptr;
    int chosenTowelDesign = 0;

    std::array<Toy, 3> panelToys;

    std::array<Kid, 4> kids;
    Kid* towelKid = nullptr;  // the last to be given a towel, which the panel designs
    bool kidsArrived = false;
    bool kidsSad = false;
    bool levelCompleted = false;

    Sprite* toolPanel = nullptr;
    std::array<Tool, 3> panelTools;
    Tool& sprayTool = panelTools[0];
    Tool& drinkTool = panelTools[1];
    Tool& towelTool = panelTools[2];
    Node* sprayParticle = nullptr;
    Sprite* indicationHand = nullptr;
};

}  // namespace sunquill::pool
