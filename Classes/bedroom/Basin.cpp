// The fifth step is played in the basin's popup, which may be closed at any moment.

#include "Classes/bedroom/phase2_bad_room_view.h"
#include "Classes/kit/Pointers.h"

namespace sunquill::bedroom {

void phase2_bad_room_view::addBasin() {
    basinHitBox = addHitBox(this, {917, 501}, 3);
    basinHintHand = addHintHand({956, 553}, 0.8f, -60);
    puzzleHintHand = addParked(this, kSmallHandPicture, 50);
    addTowelHints();
    bathLayer = addNode(this, Layer::create(), {}, {.z = 20, .scale = 0});
    furnishBathLayer();
}

void phase2_bad_room_view::furnishBathLayer() {
    addSprite(bathLayer, "bg-ipad.png", {512, 368}, {.scale = 3});
    addSprite(bathLayer, "bath_popup.png", {532, 368});
    addLitter();
    addDirtAndTowel();
    addPuzzle();
    bathClose = addSprite(bathLayer, "tools_close.png", {902, 664});
}

void phase2_bad_room_view::offerBasin() {
    basinState = BasinState::closed;
    basinHintHand->setVisible(true);
}

void phase2_bad_room_view::tapBasin() {
    if (basinState == BasinState::closed && isTouched(basinHitBox, touchPoint)) {
        opene_the_bath_view();
    } else if (basinState == BasinState::open && isTouched(bathClose, touchPoint)) {
        closeBasinEarly();
    }
}

void phase2_bad_room_view::opene_the_bath_view() {
    basinState = BasinState::open;
    basinHintHand->setVisible(false);
    bathLayer->stopAllActions();
    bathLayer->run(scaleTo(1, 1));
    moveBin(true);
    playEffect("TIME TO CLEAN THE AREA OF BASIN.mp3");
    playEffect("tap button.mp3");
    scheduleOnce(&Bedroom::bath_view_hand_indecation1, 3);
}

void phase2_bad_room_view::closeBasinEarly() {
    unscheduleAll();
    // What those timers and the finger's release would have put right.
    setTouchEnabled(true);
    sound_mange();
    settingPanel->ShowSettingPanel();

    bath_hint->HideHint();
    hidePuzzleHint();
    hint_of_baht_durt_hide();
    towelHintHand->setVisible(false);
    shrinkBathLayer();
    bath_view_reused();
    offerBasin();
}

void phase2_bad_room_view::shrinkBathLayer() {
    bathLayer->stopAllActions();  // it may still be opening
    bathLayer->run(scaleTo(0.2f, 0));
    playEffect("tap button.mp3");
}

// Built anew, so that nothing is left held, half turned or on its way somewhere.
void phase2_bad_room_view::bath_view_reused() {
    heldBathObject.reset();
    heldPiece.reset();
    towelHeld = false;
    bathLayer->removeAllChildren();
    furnishBathLayer();

    // The second time round the mirror needs less rubbing, and the bin better aim.
    dirtSpots.back().rubCount = 11;
    binMouth->setScale(0.5f);
}

std::optional<std::size_t> phase2_bad_room_view::touchedThing(
    std::span<const BathThing> things) const {
    for (std::size_t index = 0; index < things.size(); ++index) {
        if (!things[index].done && isTouched(things[index].sprite, touchPoint)) return index;
    }
    return std::nullopt;
}

}  // namespace sunquill::bedroom
