#pragma once

#include <array>

#include "Classes/kit/LevelScene.h"
#include "Classes/kit/Nodes.h"
#include "Classes/kit/SkeletonSprite.h"

namespace engine {
class RenderTexture;
}

namespace sunquill::firstaid {

// Where one of the four thorns sticks, and what points at it.
struct ThornFacts {
    const char* picture;
    const char* bone;
    Point offset;  // from the bone
    Point target;
    Point arrow;
    float arrowRotation;
    Point carryingTip;  // from the finger
};

// Level 8, first aid. One scene is one visit: a child comes in with two injuries, is dragged onto
// the chair, is treated with two tools in either order, and leaves. Then the scene reloads.
//
// Treatments.cpp holds the table of the nine treatments, and each has a source file of its own.
class Phase8 : public Level<Phase8> {
public:
    void init();

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    using Step = void (Phase8::*)();

    // What a treatment does at each stage of the visit. Any step may be null.
    struct Treatment {
        const char* toolPicture;
        const char* voice = nullptr;  // at the first pick-up
        Step addMarks = nullptr;      // on the patient
        Step addProps = nullptr;      // the parts that it needs beside its tool
        Step addTargets = nullptr;    // the unseen boxes that the tool must meet
        Step addHints = nullptr;      // arrows and hands
        Step pickUp = nullptr;
        Step drag = nullptr;
        Step release = nullptr;  // let go too early. Without it the tool stays where it is
    };

    // One of the two tools in the panel, and the state of its round.
    struct Tool {
        Point slot;
        const char* toolLook;  // how the patient looks at it
        const Treatment* treatment = nullptr;
        Sprite* sprite = nullptr;
        bool roundPending = true;
        bool selectable = true;
        bool held = false;
        bool voicePending = true;
    };

    enum class PatientId { boy01 = 1, boy02, girl02, girl03 };
    enum class FirstInjury { bump = 1, bloodTest, thorns, jar };
    enum class SecondInjury { oxygen = 1, syrup, bruises, fracture, cut };
    // Busy: a tool is held, or a treatment is under way.
    enum class ToolState { absent, idle, busy };
    enum class SyringeStage { empty = 1, filled, spent };
    enum class ThornHold { onPatient, held, binned = 22 };
    // What a mark takes from its bone besides the bone's place.
    enum class Follows { nothingElse, scale, scaleAndTurn };

    struct Thorn {
        const ThornFacts* facts = nullptr;
        SkeletonSprite* mark = nullptr;
        Sprite* target = nullptr;  // a loose copy, hidden until it is lifted
        Sprite* arrow = nullptr;
        ThornHold hold = ThornHold::onPatient;
    };

    static constexpr Opacity kUsedOpacity = 150;
    static constexpr int kToolZ = 5;
    static constexpr int kHeldZ = 10;
    static constexpr Point kAboveFinger{0, 30};
    static constexpr Point kTrayPlace{872, 171};

    // Phase8.cpp: the room, and the order of the touch steps.
    void addSky();
    void addRoom();
    void welcome_Sound() { playEffect("TIME TO GIVE SOME MEDICAL HELP.mp3"); }

    // Patient.cpp: coming in, waiting and leaving.
    SkeletonAnimation* addChildFigure(Node* parent, Point position) const;
    void addPatient();
    bool isBoy() const { return patientId <= PatientId::boy02; }
    void glance(const char* animation) { patient->set(animation, Play::once); }
    void door_animation();  // a knock, and the door opens
    void openDoor();
    void char_come();  // the child stands in the doorway
    void standAtDoor();
    void pickUpChild();
    void dragChild();
    void seatChild();
    void releaseChild();
    void eye_blik_animation();     // a random sad look
    void phase_comptl_partical();  // watches for the end of both rounds
    void complet_the_work();       // the cheer
    void phase_complt_done();      // the burst and the pulsing home button
    void complet_the_work1();      // the child walks out
    void door_colse();             // the door shuts
    void phase_re_start();         // on to the next patient

    // Treatments.cpp
    static const Treatment& treatmentOf(FirstInjury injury);
    static const Treatment& treatmentOf(SecondInjury injury);
    void ran_no_pass();  // rolls the injuries

    // Tools.cpp: what all treatments share.
    void all_toll_ran_move();  // lays out the tools
    void panel_open();         // the tools can be taken
    // The targets of the first and the second treatment, and then their hints.
    void fist_tools_all_injaty() { perform(firstTool.treatment->addTargets); }
    void second_tools_all_injaty() { perform(secondTool.treatment->addTargets); }
    void all_hint_injaury_fist() { perform(firstTool.treatment->addHints); }
    void all_hint_injaury_second() { perform(secondTool.treatment->addHints); }
    void ran_effect();  // pulses the tools in turn
    void perform(Step step);
    Tool& otherThan(const Tool& tool) { return &tool == &firstTool ? secondTool : firstTool; }
    SkeletonSprite* addMark(const std::string& picture, const char* bone, Point offset,
                            Follows follows);
    Sprite* addHidden(const std::string& picture, Point position, int z = kHeldZ);
    Sprite* addArrow(Point tip, float rotation = 0);
    Sprite* addJumpingArrow(Point tip, float rotation = 0);
    void pickUpTool(Tool& tool);
    void dragTool(Tool& tool);
    void releaseTool(Tool& tool);
    void reachInjury(Tool& tool, Node* arrow);
    void putBack(Tool& tool);
    void offerOtherThan(const Tool& tool);
    void closeRound(Tool& tool);
    void completeRound(Tool& tool);
    void tools_complt_particl(Point position);  // the burst of a finished step

    // IceBag.cpp
    void addBumpMark();
    void addBumpTarget();
    void addBumpArrow();
    void pickUpIceBag() { bumpArrow->setVisible(true); }
    void dragIceBag();
    void releaseIceBag() { bumpArrow->setVisible(false); }
    void set_the_position_fist_tool();                 // the bump is gone
    void happy_animaiton() { glance("Ideal_Happy"); }  // the patient's relief

    // BloodTest.cpp
    void addMachine();
    void addBloodPopup();
    void addSyringeMark();
    void addSyringeProps();
    void addSyringeTarget();
    void addSyringeHints();
    void pickUpSyringe() { syringeArrow->setVisible(true); }
    void dragSyringe();
    void releaseSyringe();
    void syringe_animation();  // at the arm it fills, at the tube it empties
    void fillSyringe();
    void showWayToTube();
    void pickUpFilledSyringe();
    void dragFilledSyringe();
    void releaseFilledSyringe();
    void blood_proedd_complet();  // the blood is in the tube
    void pressMachineButton();
    void blood_proess();           // the machine runs
    void blood_proess_complet();   // the popup opens
    void blood_work_complet();     // its burst
    void restet_partical();        // and the end of that
    void blood_proess_complet1();  // the popup closes

    // Tweezers.cpp
    void addThornMarks();
    void addTweezersProps();
    void addThornTargets();
    void addThornArrows();
    // Shows and hides the arrows at the thorns.
    void tweezer_hint_show();
    void tweezer_hint_false();
    Thorn* heldThorn();
    void dragTweezers();
    void liftThorn();
    void carryThorn(Thorn& thorn);
    void binThorn(Thorn& thorn);
    void releaseTweezers();
    void pinchTweezers(bool pinched);
    void plat_come_inused_tweezer();  // the tray comes in
    void tweezer_work_done();         // the last thorn is out

    // Hammer.cpp
    void addJarMark();
    void addHammerProps();
    void addJarTarget();
    void addJarArrow();
    void pickUpHammer() { jarArrow->setVisible(true); }
    void dragHammer();
    void releaseHammer();
    void hammer_animation();  // the jar cracks
    void hammer_particl();    // splinters
    void hammer_work_done();  // the hand is free

    // Oxygen.cpp
    void addOxygenMark();
    void addOxygenProps();
    void addMaskTargets();
    void addMaskArrow();
    void pickUpOxygen();
    void dragOxygen();
    void releaseOxygen();
    void oxygen_mask_then_animatino();  // the patient breathes
    void oxygen_work_complet();         // the mask comes off

    // Syrup.cpp
    void addSyrupProps();
    void addMouthTarget();
    void addSpoonArrow();
    void pickUpSpoon();
    void dragSpoon();
    void releaseSpoon();
    void spoon_work_done();  // the syrup is down

    // Spray.cpp
    void addBruiseMarks();
    void addSprayArrow();
    void pickUpSpray() { sprayArrow->setVisible(true); }
    void dragSpray();
    void releaseSpray() { sprayArrow->setVisible(false); }
    void spray_particl_work();       // starts the jet
    void spray_injury_romve();       // one step of the bruises' fading
    void sound_apprecation_vocal();  // a word of comfort
    void spay_work_done_tols();      // the bruises are gone

    // Xray.cpp: the scan, and then the cast.
    void addCastMark();
    void addXrayProps();
    void addFractureTarget();
    void addCastArrow();
    void ClearTexture();  // prepares the picture that the window looks into
    void pickUpScanner();
    void startScan();
    void resumeScan();
    void placeScanner();
    void dragScanner();
    void findFracture();
    void sound_stop();               // cuts the scanner's sound off, so that the next may start
    void spray_xray_work_complet();  // the scanner is put away
    void x_ray_work_done();          // the cast arrives
    void offerCast();
    void pickUpCast();
    void dragCast();
    void releaseCast();

    // Bandage.cpp
    void addCutMarks();
    void addBandageProps();
    void startBandage();
    void windBandage(Node* wrap, float soundWait);
    void bandage_work_second_time();  // the second winding
    void var_manage();                // the round is over
    void bandage_mange();             // and half a second later the tools are free

    // The room and the patient.
    Sprite* doorSprite = nullptr;
    Sprite* thornTray = nullptr;  // also brings the filled syringe and the cast
    Sprite* childHintHand = nullptr;
    Sprite* childPickTarget = nullptr;
    Sprite* chairTarget = nullptr;
    SkeletonAnimation* patient = nullptr;
    PatientId patientId = PatientId::boy01;
    FirstInjury fist_tools = FirstInjury::bump;        // what the first tool treats
    SecondInjury second_tools = SecondInjury::oxygen;  // and the second
    bool childAtDoor = false;
    bool childHeld = false;

    // The tools.
    Sprite* toolPanel = nullptr;
    Tool firstTool{{949, 501}, "Lookaround_Right_Sad"};
    Tool secondTool{{957, 326}, "Lookaround_Down_Right_Sad"};
    ToolState toolState = ToolState::absent;
    bool pulseToggle = false;  // the second tool pulses next

    // The ice bag.
    SkeletonSprite* bumpMark = nullptr;
    Sprite* bumpTarget = nullptr;
    Sprite* bumpArrow = nullptr;

    // The blood test.
    Sprite* machineButton = nullptr;  // lit, over the machine's own
    Sprite* tubeStand = nullptr;
    Sprite* tubeCap = nullptr;
    Sprite* tubeCapLoose = nullptr;
    Layer* bloodPopup = nullptr;
    SkeletonAnimation* popupChild = nullptr;
    ParticleSystem* popupParticle = nullptr;
    SkeletonSprite* syringeMark = nullptr;
    Sprite* syringeTarget = nullptr;
    Sprite* syringeArrow = nullptr;
    Sprite* syringeInUse = nullptr;
    Sprite* syringeHand = nullptr;
    Sprite* machineHand = nullptr;
    SyringeStage syringeStage = SyringeStage::empty;
    bool syringeFilledHeld = false;
    bool machineArmed = false;

    // The tweezers.
    std::array<Thorn, 4> thorns;
    Sprite* tweezersTip = nullptr;  // the near jaw, drawn over a carried thorn
    Sprite* tweezersTipTarget = nullptr;
    Sprite* binTarget = nullptr;

    // The hammer.
    SkeletonSprite* jarMark = nullptr;
    Sprite* jarTarget = nullptr;
    Sprite* jarArrow = nullptr;
    Sprite* hammerInUse = nullptr;

    // The oxygen and the syrup.
    Sprite* mouthArrow = nullptr;
    SkeletonSprite* oxygenMark = nullptr;
    Sprite* oxygenMask = nullptr;
    Sprite* oxygenBottleInUse = nullptr;
    Sprite* maskTargetUpper = nullptr;  // goes with the mask
    Sprite* maskTargetLower = nullptr;  // stays on the face
    Sprite* mouthTarget = nullptr;
    Sprite* spoonEmpty = nullptr;
    Sprite* syrupSpoon = nullptr;  // the syrup in the spoon
    Sprite* syrupBottle = nullptr;

    // The spray.
    SkeletonSprite* sprayFaceMark = nullptr;
    SkeletonSprite* sprayBodyMark = nullptr;
    Sprite* sprayArrow = nullptr;
    ParticleSystem* sprayParticle = nullptr;
    int sprayCount = 1;

    // The x-ray and the cast.
    Sprite* xrayPicture = nullptr;
    RenderTexture* xrayTexture = nullptr;
    Sprite* xrayWindow = nullptr;
    Sprite* xrayScanner1 = nullptr;  // its handle and cable
    Sprite* xrayScanner2 = nullptr;  // its screen
    Sprite* scanProbe = nullptr;
    Sprite* fractureTarget = nullptr;
    Sprite* castTool = nullptr;
    Sprite* castArrow = nullptr;
    SkeletonSprite* castMark = nullptr;
    bool xrayScanning = false;  // a finger drives the scanner
    bool xrayScanBegun = false;
    bool xrayScanDone = false;
    bool toolSoundPlaying = false;
    EffectId toolSoundId = kNoEffect;
    bool castTappable = false;
    bool castIdle = true;

    // The bandage.
    SkeletonSprite* bandageWrapFull = nullptr;
    SkeletonSprite* bandageWrap = nullptr;
};

}  // namespace sunquill::firstaid
