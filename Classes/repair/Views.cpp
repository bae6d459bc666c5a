// The wire, the glass and the photo each open a view over the room.

#include <algorithm>

#include "Classes/repair/Phase3.h"
#include "Classes/repair/phase3_paint_view.h"
#include "Classes/repair/phase3_window_part.h"
#include "Classes/repair/phase_3_wire_part.h"

namespace sunquill::repair {
namespace {

constexpr int kHeldPhotoZ = 30;  // above the frame and its painting

// Two rounds of 0.2 s down and 0.2 s up take 0.8 s and end at full scale, well within the 2 s
// before a view opens.
Action wobble() {
    constexpr Ease kEase = Ease::elasticInOut;
    return repeat(2, scaleTo(0.2f, 0.85f, kEase), scaleTo(0.2f, 1, kEase));
}

// Each opening has a new view. The one before has shrunk away long since.
template <class View>
void openAnew(Node* room, View*& view) {
    // A closed view stays a child of the room until this point, so the pointer kept in the level
    // can still be asked isOpen().
    if (view) view->removeFromParent();
    view = room->addChild(View::create(), kViewZ);
}

}  // namespace

// Opening and closing ---------------------------------------------------------------------------

void Phase3::coverRoom(ToolNumber opener) {
    // While this is set, touchesEnded does not bring the settings panel back.
    globals().isPopupopen = true;
    settingPanel->HideSettingPanel();
    hintLayer->HideHint();
    setColumnTouch(false);
    // This lifts the locks that setToWork put on the other tools and keeps those of finished ones.
    LockRefresh();
    putAway(opener);
}

void Phase3::uncoverRoom() {
    globals().isPopupopen = false;
    settingPanel->ShowSettingPanel();
    setColumnTouch(true);
}

void Phase3::phase3_TouchOn() {
    uncoverRoom();
    // The column works again at once, but the level itself takes no touch for one second, so no
    // tool can be picked up or dragged until touch_off runs.
    setTouchEnabled(false);
    scheduleOnce(&Phase3::touch_off, 1);
}

void Phase3::keyBackClicked() {
    // The order matters: with both flags set, the first press hides only the preview and a later
    // one closes the view.
    if (paint->piant_view_enter1) return paint->hidePreview();
    if (paint->piant_view_enter) return paint->close_Action();
    // The pointer is null until the first opening, and after a closing it still points to the
    // closed view, so both tests are needed.
    if (wireView && wireView->isOpen()) return wireView->close_Action();
    if (windowView && windowView->isOpen()) return windowView->close_Action();
    LevelScene::keyBackClicked();
}

// The wire --------------------------------------------------------------------------------------

void Phase3::pickUpWire() {
    for (const BulbIndex side : {bulbLeft, bulbRight}) {
        showMarker(kBulbs[side].marker, !bulbs[side].lit);
    }
}

void Phase3::dragWire() {
    for (const BulbIndex side : {bulbLeft, bulbRight}) {
        // The marker's box is the target, not the bulb's picture. pickUpWire has left the marker
        // of a lit bulb at scale 0.
        if (!meets(tool(ToolNumber::wire).cursor, targetMarkers[kBulbs[side].marker])) continue;
        // bulb_OnReady runs only after the view has done its work, and learns from this which bulb
        // to light.
        wiredBulb = side;
        setToWork(ToolNumber::wire, kBulbs[side].wireAt, wobble());
        scheduleOnce(&Phase3::bulb_ReadyAction, 2);
        // The wire serves one bulb at a time. setToWork has also ended the drag, so further moves
        // of the finger do not come here.
        return;
    }
}

void Phase3::bulb_ReadyAction() {
    playEffect("JOIN THE WIRES PROPERLY .mp3");
    coverRoom(ToolNumber::wire);
    openAnew(this, wireView);
}

void Phase3::bulb_OnReady() {
    uncoverRoom();
    bulbs[wiredBulb].lit = true;
    bulbs[wiredBulb].picture->setPicture("Phase3_bulb-on.png");
    celebrateAt(kBulbs[bulbs[bulbLeft].lit ? bulbLeft : bulbRight].burst);
    // With one bulb lit the tool stays unfinished, and LockRefresh leaves it free to be taken for
    // the other.
    if (std::ranges::all_of(bulbs, &Bulb::lit)) finishTool(ToolNumber::wire);
}

// The window glass ------------------------------------------------------------------------------

void Phase3::dragGlass() {
    if (!meets(tool(ToolNumber::glass).cursor, brokenWindow)) return;
    setToWork(ToolNumber::glass, {65, 576}, wobble());
    scheduleOnce(&Phase3::windowJoin, 2);
}

void Phase3::windowJoin() {
    playEffect("LET'S FIX THE WINDOW GLASS .mp3");
    coverRoom(ToolNumber::glass);
    openAnew(this, windowView);
}

void Phase3::Window_RepairAction() {
    // The task counts at once, while the new picture and the burst wait 0.2 s. Unlike bulb_OnReady
    // and photo_join, this does not uncover the room itself.
    finishTool(ToolNumber::glass);
    scheduleOnce(&Phase3::window_Done, 0.2f);
}

void Phase3::window_Done() {
    celebrateAt({73, 634});
    brokenWindow->setPicture("Phase3_bg_window-done.png");
}

// The photo -------------------------------------------------------------------------------------

void Phase3::dragPhoto() {
    Sprite* const photo = tool(ToolNumber::photo).cursor;
    photo->setZOrder(kHeldPhotoZ);
    if (!meets(photo, brokenPhotoFrame)) return;
    photo->setScale(0.8f);
    // The swing would last 2 s, but paintView comes after 1.5 s. The putAway in coverRoom then
    // stops it and sets the rotation back to 0.
    setToWork(ToolNumber::photo, {307, 602}, repeat(2, rotateTo(0.5f, 60), rotateTo(0.5f, -60)));
    scheduleOnce(&Phase3::paintView, 1.5f);
}

void Phase3::paintView() {
    coverRoom(ToolNumber::photo);
    paint->reuse();
}

// The tool is not finished by this: the frame may be given another painting.
void Phase3::photo_join() {
    // This comes first here as in bulb_OnReady, so the panel and the column are back before the
    // result shows.
    uncoverRoom();
    burstAt({306, 679});
    framedPhoto->setTexture(paint->takeSavedImage().get());
    framedPhoto->setVisible(true);
    photoFrame->setVisible(true);
    brokenPhotoFrame->setVisible(false);
    // Setting the flag without finishTool lets phase_complet count the task, while the button
    // keeps its opacity and LockRefresh therefore does not lock the tool.
    phase3_work_done_pro[indexOf(ToolNumber::photo)] = true;
}

}  // namespace sunquill::repair
