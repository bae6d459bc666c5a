/*
 * Builds the room for one visit and passes touches on to the steps of that visit. init rolls the
 * child and the injuries, adds the scenery and the patient, then starts the door and a repeating
 * check for the end of both rounds. After that, timers and touches drive everything. Each touch
 * handler first notes the touch and then offers it to the steps in a fixed order, and the steps
 * decide by their own flags whether it concerns them.
 */
#include "Classes/firstaid/Phase8.h"

#include "Classes/kit/Sky.h"

namespace sunquill::firstaid {
namespace {

constexpr std::array<BirdFlight, 3> kBirds{{
    {.start = {270, 735}, .end = Point{1100, 700}, .restart = Point{-100, 750}},
    {.start = {-100, 750}},
    {.start = {-100, 735}, .wait = 3},
}};
constexpr Opacity kBirdOpacity = 100;

}  // namespace

void Phase8::init() {
    open({"Phase8"});
    scheduleOnce(&Phase8::welcome_Sound, 1.5f);

    // Gives 1 to 4, the values of PatientId. addBloodPopup and addPatient both read it, so it has
    // to be set before them.
    patientId = static_cast<PatientId>(randomBelow(4) + 1);
    // Chooses the treatments, whose addMarks steps addPatient reads from both tools.
    ran_no_pass();

    addSky();
    addRoom();
    addMachine();
    addBloodPopup();
    addPatient();
    addSettingPanel();

    door_animation();
    schedule(&Phase8::phase_comptl_partical, 0);
}

void Phase8::addSky() {
    addSprite(this, "ipad_background03.png", {526, 403});
    addClouds(this);
    for (const BirdFlight& flight : kBirds) {
        addBird(this, "mapBird0%d.png", flight)->setOpacity(kBirdOpacity);
    }
}

void Phase8::addRoom() {
    addSprite(this, "Ph8_background01.png", {512, 384});
    addSprite(this, "Ph8_background02.png", {511, 385});
    doorSprite = addSprite(this, "Ph8_door01.png", {947, 495});
    addSprite(this, "Ph8_photo_frame.png", {790, 672});
    addSprite(this, "Ph8_board.png", {789, 525});
    addSprite(this, "Ph8_chair.png", {98, 312});
    addSprite(this, "Ph8_table.png", {129, 215});
    thornTray = addSprite(this, "phase3_tray.png", kParked, {.z = 2});
}

void Phase8::touchesBegan(Touches touches) {
    // Comes first because the steps below read touchPoint rather than the touches themselves.
    noteTouch(touches);
    pickUpCast();
    resumeScan();
    pickUpChild();
    pressMachineButton();
    pickUpFilledSyringe();
    pickUpTool(firstTool);
    pickUpTool(secondTool);
}

void Phase8::touchesMoved(Touches touches) {
    noteTouch(touches);
    dragChild();
    dragScanner();
    dragFilledSyringe();
    dragCast();
    dragTool(firstTool);
    dragTool(secondTool);
}

void Phase8::touchesEnded(Touches touches) {
    noteTouch(touches);
    // Whatever was dragged: a scan can end by itself under the finger, with the panel still hidden.
    settingPanel->ShowSettingPanel();
    xrayScanning = false;
    releaseChild();
    releaseCast();
    releaseFilledSyringe();
    releaseTool(firstTool);
    releaseTool(secondTool);
}

}  // namespace sunquill::firstaid
