#pragma once

#include <array>
#include <vector>

#include "Classes/beach/BeachChildTable.h"
#include "Classes/beach/ThoughtBubble.h"
#include "Classes/kit/DesignPanel.h"
#include "Classes/kit/LevelScene.h"
#include "Classes/kit/SkeletonSprite.h"

namespace sunquill::beach {

// What the beach remembers from one scene to the next.
struct BeachProgress {
    bool is_FirstTime = false;        // set once all six are dressed: wishes are then random
    bool welcomeSound_Phase4 = true;  // the greeting is still to come
    bool character1_Complete = true;  // the level's reward is still to be given
};

// Level 4: a child walks onto the beach and wishes for things, which the player drags from the
// shelves. One scene serves one child, and then reloads itself for the next.
class Phase4 : public Level<Phase4> {
public:
    void init();

    std::vector<Node*> snapshotHiddenNodes() const override { return {designPanel}; }
    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    struct Tool;
    using Step = void (Phase4::*)();
    using ToolStep = void (Phase4::*)(Tool&);

    enum Arrow {
        kTube3Arrow,
        kCapArrow,
        kBucketArrow,
        kSprayArrow,
        kTapArrow,
        kTube1Arrow,
        kBallArrow,
        kTowelArrow,
        kMaskArrow,
        kFlipperArrow,
        kTube2Arrow,
        kGunArrow,
        kPumpArrow,
        kArrowCount,
    };

    // How a kind of tool behaves in the hand.
    struct Handling {
        ToolStep pick;
        ToolStep use;  // at every move, while the child still wishes for it
        ToolStep release;
    };

    // What happens when a tool has reached the child.
    struct Fitting {
        ToolStep putOn;
        const char* look;  // before the child cheers, if there is one
        Point burst;
        const char* sound = nullptr;
        float burstWait = 0.1f;
    };

    struct ToolFacts {
        ToolId id;
        const char* picture;
        Point home;
        int usedTool;  // the number of its drag copy's picture; 0 when it is dragged itself
        Arrow arrow;   // the last one that it must reach
        const char* pickLook;
        Handling handling;
        Fitting fitting;
        int tubeNumber = 0;  // in the names of a swim tube's other pictures

        std::string dragPicture() const { return format("Ph4_UsedTool%d.png", usedTool); }
    };
    static const std::array<ToolFacts, kToolCount> kTools;  // in ToolTable.cpp

    struct Tool {
        const ToolFacts* facts = nullptr;
        Sprite* shelf = nullptr;
        Sprite* dragged = nullptr;
        Sprite* target = nullptr;  // the arrow that it must reach next
        std::vector<SkeletonSprite*> worn;
        bool done = false;
    };

    // A tool that comes in eight designs.
    struct DesignFacts {
        ToolId tool;
        void (Phase4::*onChoice)(MenuItem*);
        Step onLanding;  // of the preview
        const char* buttonPictures;
        const char* previewPictures;
        Point previewTarget;
        const char* look;  // at the new design
        Point sparkle;
    };
    static const DesignFacts kCapDesigns;
    static const DesignFacts kTowelDesigns;

    enum class TapState { opening, running };
    enum class TubeState { flat, onPump, inflated };

    static BeachProgress& progress() { return service<BeachProgress>(); }
    static bool isFirstChild() { return globals().character == 1; }
    Tool& tool(ToolId id) { return tools[static_cast<std::size_t>(id) - 1]; }

    // Phase4.cpp: from one child to the next.
    void hint_Action();  // opens the thought bubble
    void shrinkIcon(ToolId id);
    void hint_Particle();   // sparkles where an icon has vanished
    void check_Complete();  // sends the child off, if every wish is granted
    void walkOff();
    void phase_Complete();  // the level's reward
    void navigate();        // on to the next child

    // Building.cpp
    void addBeach();
    void addChildFigure();
    void addShelves();
    void addThoughtBubble();
    void addOutfit();
    SkeletonSprite* addWorn(ToolId id, const std::string& picture, const char* bone, Point offset);
    void addArrows();
    void addDragCopies();

    // Moods.cpp: looks, voices and hints.
    void glance(const char* animation);
    void Expression();      // a random happy look
    void sad_Expression();  // nobody has played for a while
    void cheerUp();
    void awaitSadness();
    void refuse();
    void wrong_Sound();                              // says that the child does not want it
    void changevalues() { wrongVoiceLock = false; }  // that may be said again
    void Appreciation();                             // a random word of praise
    void welcome_Sound();
    void rand_Hint();  // the cap hint, for a child who has waited
    void showCapHint(float wait);

    // Tools.cpp: what all tools do alike.
    bool isWanted(const Tool& tool) const;
    void pickFromShelf();
    void pick(Tool& tool);
    void takeUp(Tool& tool);
    void follow(Tool& tool);
    void fitAtTarget(Tool& tool);
    void grant(Tool& tool, float praiseWait = 0.1f);
    void checkAfterShrink();
    void sendHome(Tool& tool);
    void dropHeldTool();

    // Outfit.cpp: putting things on.
    void putOnCap(Tool& cap);
    void putOnTowel(Tool& towel);
    void putOnFlippers(Tool& flippers);
    void putOnBucket(Tool& bucket);
    void putOnBall(Tool& ball);
    void putOnMask(Tool& mask);
    void putOnTube(Tool& tube);
    void mask_Action();  // the bubbles end
    void tube_Update();  // tubes and the mask follow their bones again
    void loosen(SkeletonSprite* worn, Action motion);

    // Gun.cpp
    void addTap();
    void addWaterDrops();
    bool touchTapOrGun();
    void pickUpGun(Tool& gun);
    void dragGun(Tool& gun);
    void releaseGun(Tool& gun);
    void turnTap();
    void startWater();
    void stopWater();
    void tap_OffSelect();  // from now on a touch turns the tap off
    void showHand(float wait, Point from, Point to);
    void shootGun(Tool& gun);

    // Spray.cpp
    void sprayChild(Tool& spray);
    void releaseSpray(Tool& spray);
    void spray_EndAction();  // the cream has soaked in

    // Tubes.cpp
    void addHoldLabel();
    void pickUpTube(Tool& tube);
    void dragTube(Tool& tube);
    void setOnPump(Tool& tube);
    void tube_Hold();    // the air starts
    void tube1_Ready();  // the tube is full
    void stopPumping();
    void releaseTube(Tool& tube);
    void tube1_Action();  // a tube that has flown off is back on its shelf

    // Designs.cpp
    void offerDesigns(Step entry);
    // For the cap and for the towel: the panel opens, a design is tapped, and it is put on.
    void cap_ScrollEntry() { openPanel(kCapDesigns); }
    void towel_ScrollEntry() { openPanel(kTowelDesigns); }
    void openPanel(const DesignFacts& facts);
    void cap_Action(MenuItem* item) { chooseDesign(kCapDesigns, item); }
    void towel_Action(MenuItem* item) { chooseDesign(kTowelDesigns, item); }
    void chooseDesign(const DesignFacts& facts, MenuItem* item);
    void cap_TextureChange() { wearDesign(kCapDesigns, charCap, child->capSet); }
    void towel_TextureChange() {
        wearDesign(kTowelDesigns, charTowel, kTowelDesigns.previewPictures);
    }
    void wearDesign(const DesignFacts& facts, Sprite* worn, const char* pictures);
    void finishDesigning();
    void towel_DoneAction();  // closes a bubble that the cap or the towel has emptied
    void closePanelIfArmed(float wait);
    void cap_towel_TouchOff();                       // closes the panel
    void cap_towel_TouchOn() { panelArmed = true; }  // the next pick may close it again

    const BeachChild* child = nullptr;
    SkeletonAnimation* childSkeleton = nullptr;
    ThoughtBubble* thoughtBubble = nullptr;
    bool sadShown = false;
    bool wrongVoiceLock = false;

    std::array<Tool, kToolCount> tools;
    std::array<Sprite*, kArrowCount> arrows{};
    Tool* held = nullptr;

    SkeletonSprite* charCap = nullptr;
    SkeletonSprite* charTowel = nullptr;
    SkeletonSprite* charBucket = nullptr;
    SkeletonSprite* charBall = nullptr;
    SkeletonSprite* charMask1 = nullptr;   // the goggles
    SkeletonSprite* charMask2 = nullptr;   // the snorkel
    SkeletonSprite* mouthpiece = nullptr;  // stays in the mouth while the snorkel tilts
    Node* bubbleParticle = nullptr;

    Sprite* tapSprite = nullptr;
    Sprite* tapDummy = nullptr;  // the tap's hit box
    Node* tapStream = nullptr;
    std::vector<Sprite*> waterDrops;
    Sprite* hintHand = nullptr;
    EffectId waterSoundId = kNoEffect;
    TapState tapState = TapState::opening;
    bool tapArmed = false;  // the empty gun stands under the tap
    bool gunFilled = false;
    bool gunLocked = false;  // once filled and put back, the gun is never taken up empty again

    Sprite* silhouetteSprite = nullptr;  // the child's hit box
    Sprite* creamSprite = nullptr;
    Node* sprayMist = nullptr;
    EffectId spraySoundId = kNoEffect;
    int creamOpacity = 0;

    Node* holdLabel = nullptr;
    Tool* pumpedTube = nullptr;  // the wished-for tube, once it has been at the pump
    TubeState tubeState = TubeState::flat;

    DesignPanel* designPanel = nullptr;
    Sprite* designPreview = nullptr;
    int designChoice = 0;
    bool panelArmed = false;  // the next pick closes the panel
};

}  // namespace sunquill::beach
