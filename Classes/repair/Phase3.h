#pragma once

#include <array>

#include "Classes/kit/ColumnPanel.h"
#include "Classes/kit/DesignPanel.h"
#include "Classes/kit/LevelScene.h"
#include "Classes/repair/RepairTables.h"
#include "engine/scene/Label.h"

namespace sunquill::repair {

class phase3_paint_view;
class phase3_window_part;
class phase_3_wire_part;

// Level 3: a damaged hotel room, and a column of six tools that mend it in any order. The wires,
// the window and the photo are finished in views of their own, which are children of the level.
class Phase3 : public Level<Phase3> {
public:
    void init();
    std::vector<Node*> snapshotHiddenNodes() const override;

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;
    void keyBackClicked() override;

    // What the views report.
    void phase3_TouchOn();       // one has closed
    void bulb_OnReady();         // the three wires are joined
    void Window_RepairAction();  // the six pieces of glass are in
    void photo_join();           // the painting is done

private:
    struct Tool {
        MenuItem* item = nullptr;  // its button in the column
        Sprite* cursor = nullptr;  // its picture in the hand
        bool locked = false;       // it cannot be taken
        bool dragging = false;     // it follows the finger
        bool returns = false;      // lifting the finger puts it back
        bool placed = false;       // it is at work on its target
    };
    struct BedHalf {
        Sprite* picture = nullptr;
        Sprite* target = nullptr;
        bool done = false;
    };
    struct Crack {
        Sprite* picture = nullptr;
        bool done = false;
    };
    struct Bulb {
        Sprite* picture = nullptr;
        bool lit = false;
    };

    // Phase3.cpp: building the scene, praise and completion.
    void addRoom();
    void addMarkers();
    void layOutSettingPanel();
    void welcome_Sound();
    void idle_Hint();               // the hand points at the column
    void phase_go_to_other_view();  // lets the settings panel take touches
    void Appreciation();            // a random word of praise
    void praise() { scheduleOnce(&Phase3::Appreciation, 0.1f); }
    void celebrateAt(Point point);
    void phase_complet();  // looks every second whether all six tasks are done
    void onLeave() override;

    // ToolColumn.cpp
    void addToolColumn();
    void menu_Action(MenuItem* arrow);  // a page arrow was tapped
    void setColumnTouch(bool enabled);

    // Tools.cpp: taking, dragging and putting back a tool.
    Tool& tool(ToolNumber number) { return tools[indexOf(number)]; }
    void addToolCursors();
    void tool_Action(MenuItem* item);  // a tool's button was touched
    void pickUp(ToolNumber number);
    void drag(ToolNumber number);
    void release(ToolNumber number);
    void setToWork(ToolNumber number, Point place, Action motion);
    void putAway(ToolNumber number);
    void finishTool(ToolNumber number);
    void LockRefresh();  // only finished tools stay locked
    void showMarker(Marker marker, bool shown = true);
    void hideMarkers();

    // Bed.cpp
    void pickUpHammer();
    void dragHammer();
    void hammer_Action();  // the hammering is over
    void hammer_Check();   // finishes the tool, if both halves are mended

    // Walls.cpp
    void pickUpPlaster();
    void dragPlaster();
    void fillCrack(std::size_t index);
    void colorBrush_SoundStop() { paintSoundLock = false; }  // the plaster may be heard again
    void wall_ChangeScroll();                                // brings the wallpapers in
    void wall_Action(MenuItem* item);                        // a wallpaper was tapped
    void wall_TextureChange();                               // it has reached the wall
    void wall_ColorTouchOff();                               // sends the wallpapers out

    // Gas.cpp
    void addGasFittings();
    void pickUpGas();
    void dragGas();
    void releaseGas();
    void ac_CheckCount();  // one tick of the gauge
    void showGasCount();
    void stopGas();
    void catchFire();
    void ac_Fire();  // the fire is over

    // Views.cpp: the three tools that lead to a view.
    void pickUpWire();
    void dragWire();
    void dragGlass();
    void dragPhoto();
    // Each opens its view: the wires, the window, the colouring page.
    void bulb_ReadyAction();
    void windowJoin();
    void paintView();
    void coverRoom(ToolNumber opener);
    void uncoverRoom();
    void touch_off() { setTouchEnabled(true); }  // ends the pause after a view has closed
    void window_Done();                          // the room's window is whole

    std::array<bool, kToolCount> phase3_work_done_pro{};  // each tool's task

    std::array<Tool, kToolCount> tools;
    std::array<Sprite*, kMarkerCount> targetMarkers{};
    ColumnPanel* toolPanel = nullptr;
    Layer* toolContainer = nullptr;
    Menu* toolMenu = nullptr;
    Menu* toolNextMenu = nullptr;
    Menu* toolBackMenu = nullptr;

    std::array<BedHalf, kBedHalves.size()> bedHalves;
    std::size_t hammeredHalf = 0;
    bool hammerVoiceSaid = false;

    std::array<Crack, kCracks.size()> cracks;
    Sprite* wallPicture = nullptr;
    Sprite* wallSwatch = nullptr;  // carries the chosen wallpaper to the wall
    DesignPanel* wallPanel = nullptr;
    int chosenWall = 1;
    bool wallPanelShown = false;
    bool wallVoiceSaid = false;
    bool paintSoundLock = false;

    Sprite* airConditioner = nullptr;
    Sprite* gasNozzle = nullptr;
    Sprite* gasInlet = nullptr;
    Sprite* gasGauge = nullptr;
    Label* gasCountLabel = nullptr;
    int gasCount = 0;
    EffectId gasSoundId = kNoEffect;

    std::array<Bulb, kBulbs.size()> bulbs;
    std::size_t wiredBulb = 0;  // the one that the wire view is about
    Sprite* brokenWindow = nullptr;
    Sprite* brokenPhotoFrame = nullptr;
    Sprite* framedPhoto = nullptr;
    Sprite* photoFrame = nullptr;

    phase3_paint_view* paint = nullptr;
    phase_3_wire_part* wireView = nullptr;  // these two are the latest opened, if any
    phase3_window_part* windowView = nullptr;
};

}  // namespace sunquill::repair
