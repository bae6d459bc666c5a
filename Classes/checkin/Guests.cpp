/*
 * Draws the next guest by guessing again until one turns up who has not come in this round.
 */
#include "Classes/checkin/Guests.h"

namespace sunquill::checkin {

int GuestBook::drawGuest() {
    // Starting afresh also clears keyCardGiven. With a full book the loop below would never end.
    if (isFull()) *this = {};
    std::size_t index = 0;
    do {
        index = randomNumber() % CharDone.size();
    } while (CharDone[index]);
    CharDone[index] = true;
    return static_cast<int>(index) + 1;
}

}  // namespace sunquill::checkin
