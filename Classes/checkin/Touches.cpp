// Which step a touch belongs to. The steps themselves are in their own files.

#include "Classes/checkin/Phase_6.h"

namespace sunquill::checkin {

void Phase_6::touchesBegan(Touches touches) {
    noteTouch(touches);
    cheerUp();
    pickUpBag();
    pickUpPassport();
    pickOption();
    pickUpCard();
}

void Phase_6::touchesMoved(Touches touches) {
    noteTouch(touches);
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

}  // namespace sunquill::checkin
