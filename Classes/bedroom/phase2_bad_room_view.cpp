/*
 * Builds the bedroom and then deals each touch out to the cleaning steps. Each touch handler
 * records the touch first and then calls the steps' functions in turn; they return at once unless
 * their own flags and the touch say it is theirs, so no central record of the current step is kept
 * here. The rest is shared by the steps: bobbing arrows and hands that start hidden, the burst for
 * finished work, and a rub sound that can't pile up.
 */
#include "Classes/bedroom/phase2_bad_room_view.h"

#include "Classes/kit/Pointers.h"

namespace sunquill::bedroom {
namespace {

Sprite* bobbing(Sprite* sprite) {
    sprite->run(forever(jump(1, 10, 2)));
    return sprite;
}

}  // namespace

void phase2_bad_room_view::init() {
    open({"phase2_bad_room_view", &SceneSnapshotFlags::isPhase2Bedroom});
    setTouchEnabled(true);
    bath_hint = addChild(HintAnimation::create(), 40);

    // From the back of the room to the front.
    addSprite(this, "phase2_other_bg-ipad.png", kWindowCentre);
    addVacuuming();
    addBed();
    addWiping();
    addDustSpots();
    addTheRoomBoy();
    addDustingTools();
    addBasin();
    addBedHandTool();
    addCoverChooser();
    addBedPopup();
    addGift();
    toolHintHand = addHintHand({186, 510}, 0.5f);
    addSettingPanel();

    scheduleOnce(&Bedroom::welcome_Sound, 1.5f);
    scheduleOnce(&Bedroom::char_enter, 2);
    scheduleOnce(&Bedroom::start_tools_hint_fist, 2);
}

std::vector<Node*> phase2_bad_room_view::snapshotHiddenNodes() const {
    return {gifts.doneMenu,      gifts.previousMenu, gifts.nextMenu, covers.doneMenu,
            covers.previousMenu, covers.nextMenu,    covers.panel};
}

void phase2_bad_room_view::touchesBegan(Touches touches) {
    noteTouch(touches);
    cheerUp();
    // The popup's things keep their boxes while it is shut, and must not be taken unseen.
    if (basinState == BasinState::open) {
        pickUpPiece();
        pickUpLitter();
        pickUpTowel();
    }
    // Comes after the check above, so a touch that opens the basin doesn't also take something out
    // of it.
    tapBasin();
    pickUpDuster();
    pickUpBedHandTool();
    pickUpPillow();
    pickUpVacuum();
    pickUpWiper();
    pickUpGift();
}

void phase2_bad_room_view::touchesMoved(Touches touches) {
    noteTouch(touches);
    // cheerUp leaves this timer alone when it ends a sad spell, so a drag stops it here;
    // touchesEnded starts it again.
    unschedule(&Bedroom::ran_sed);
    dragPiece();
    dragTowel();
    dragLitter();
    dragWiper();
    dragVacuum();
    pullSheet();
    dragDuster();
    dragBedHandTool();
    dragPillow();
    dragGift();
}

void phase2_bad_room_view::touchesEnded(Touches touches) {
    noteTouch(touches);
    awaitSadness();
    settingPanel->ShowSettingPanel();
    releaseTowel();
    releaseLitter();
    releaseDuster();
    releaseBedHandTool();
    releasePillow();
    releaseVacuum();
    releaseWiper();
    releasePiece();
    releaseGift();
}

void phase2_bad_room_view::keyBackClicked() {
    // With the popup open, the back key goes to the popup alone and doesn't reach the handling in
    // LevelScene.
    if (basinState == BasinState::open) {
        closeBasinEarly();
    } else {
        LevelScene::keyBackClicked();
    }
}

Sprite* phase2_bad_room_view::addArrow(Point position, float rotation, int z) {
    return bobbing(
        addSprite(this, kArrowPicture, position, {.z = z, .rotation = rotation, .visible = false}));
}

Sprite* phase2_bad_room_view::addHintHand(Point position, float scale, float rotation) {
    return bobbing(addSprite(this, kSmallHandPicture, position,
                             {.z = 50, .scale = scale, .rotation = rotation, .visible = false}));
}

void phase2_bad_room_view::prtical_done_event(Point point) {
    addBurst(this, kToolBurst, point, 30);
}

// One at a time, for half a second, however fast the finger moves.
void phase2_bad_room_view::playRubSound(const char* file) {
    // One flag serves all callers. For moves at 0, 0.2 and 0.6 seconds, the first sounds, the
    // second returns here, and the third sounds again, because sound_mange has cleared the flag at
    // 0.5.
    if (std::exchange(rubSoundPlaying, true)) return;
    rubSoundId = playEffect(file);
    scheduleOnce(&Bedroom::sound_mange, 0.5f);
}

void phase2_bad_room_view::sound_mange() {
    rubSoundPlaying = false;
    audio().stopEffect(rubSoundId);
}

}  // namespace sunquill::bedroom
