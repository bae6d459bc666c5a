// A cut on the arm. One touch on the roll is enough: it winds itself round, twice.

#include "Classes/firstaid/Phase8.h"

namespace sunquill::firstaid {
namespace {

constexpr const char* kArmBone = "R_Hand1";
constexpr Point kCutFromBone{30, -45};

// One lap lasts 0.2 + 1.2 + 0.2 = 1.6 seconds. The times in windBandage have to suit that length.
Action onceRoundTheArm() {
    return sequence(moveTo(0.2f, {710, 438}), delay(1.2f), moveTo(0.2f, {675, 410}));
}

}  // namespace

void Phase8::addCutMarks() {
    addMark("phase3_bandage_injury.png", kArmBone, kCutFromBone, Follows::scale);
    // The wraps grow round the arm by themselves.
    bandageWrapFull =
        addMark("phase3_bandage_patti_full.png", kArmBone, kCutFromBone, Follows::nothingElse);
    bandageWrap = addMark("phase3_bandage_patti.png", kArmBone, kCutFromBone, Follows::nothingElse);
    // Both wraps wait at zero size. The first winding grows bandageWrapFull and the second grows
    // bandageWrap.
    bandageWrapFull->setScale(0);
    bandageWrap->setScale(0);
}

void Phase8::addBandageProps() { secondTool.sprite->setRotation(-30); }

void Phase8::startBandage() {
    // From here the roll is moved by its own actions, so it counts as neither held nor selectable.
    secondTool.held = false;
    secondTool.selectable = false;
    showAt(secondTool.sprite, touchPoint + kAboveFinger, 0.4f);
    secondTool.sprite->run(onceRoundTheArm());
    windBandage(bandageWrapFull, 0.5f);
    scheduleOnce(&Phase8::bandage_work_second_time, 3);
}

// The wrap starts to grow at 1.5 seconds and is done at 1.7, just as the roll ends its 1.6 second
// lap. soundWait shifts only the sound.
void Phase8::windBandage(Node* wrap, float soundWait) {
    playLater(soundWait, "bandage.mp3", 1);
    wrap->run(delay(1.5f), scaleTo(0.2f, 1.1f));
}

void Phase8::bandage_work_second_time() {
    // The roll sets off for its slot after 1.6 seconds of winding and 2 of waiting, so at 3.6
    // seconds, just after bandage_mange has run at 3.5.
    secondTool.sprite->run(onceRoundTheArm(), delay(2),
                           together(scaleTo(0.1f, 1), moveTo(0.2f, secondTool.slot)));
    windBandage(bandageWrap, 1);
    scheduleOnce(&Phase8::var_manage, 3);
    scheduleOnce(&Phase8::bandage_mange, 3.5f);
}

void Phase8::var_manage() {
    closeRound(secondTool);
    glance("Ideal_Happy");
}

void Phase8::bandage_mange() {
    tools_complt_particl({694, 436});
    secondTool.sprite->setOpacity(kUsedOpacity);
    offerOtherThan(secondTool);
    toolState = ToolState::idle;
}

}  // namespace sunquill::firstaid
