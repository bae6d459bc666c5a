/*
 * Routes each touch to the steps of the level. A new touch is offered to all the pick methods in
 * turn, while a move or a lift reaches only what is already being drawn, dragged or picked.
 * `carry` places things by the stored touch point, so that point is refreshed first.
 */
#include "Classes/checkin/Desk.h"
#include "Classes/checkin/Phase_6.h"

namespace sunquill {

void Phase_6::touchesBegan(Touches touches) {
    touchPoint = pointOf(touches);
    cheerUpGuest();
    pickBag();
    pickPassport();
    pickOption();
    pickCard();
}

void Phase_6::touchesMoved(Touches touches) {
    touchPoint = pointOf(touches);
    if (signing) signing->stroke(touches.front());
    if (bagDrag) dragBag();
    if (passportDrag) dragPassport();
    if (cardDrag) dragCard();
}

void Phase_6::touchesEnded(Touches /*touches*/) {
    awaitSadness();
    if (bagDrag) releaseBag();
    if (passportDrag) releasePassport();
    if (pickedOption) judgeOption();
    if (cardDrag) releaseCard();
}

void Phase_6::carry(Node* thing) {
    thing->setPosition(touchPoint + desk::kAboveFinger);
    settingPanel->HideSettingPanel();
}

}  // namespace sunquill
