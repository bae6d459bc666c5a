// The hammer mends the two halves of the bed.

#include <algorithm>

#include "Classes/kit/SoundAction.h"
#include "Classes/repair/Phase3.h"

namespace sunquill::repair {

// Picking up the hammer marks the halves not yet mended, and dragging it onto one sets it to work
// there. hammeredHalf carries the choice to hammer_Action, which shows the mended picture, and
// hammer_Check finishes the tool once both halves are done.
void Phase3::pickUpHammer() {
    if (!std::exchange(hammerVoiceSaid, true)) playEffect("REPAIR IT CAREFULLY .mp3");
    for (const BedHalfIndex half : {bedFront, bedBack}) {
        showMarker(kBedHalves[half].marker, !bedHalves[half].done);
    }
}

void Phase3::dragHammer() {
    constexpr int kBlows = 3;
    for (const BedHalfIndex half : {bedFront, bedBack}) {
        BedHalf& bed = bedHalves[half];
        if (bed.done || !meets(tool(ToolNumber::hammer).cursor, bed.target)) continue;
        // Set at first contact and not after the blows, or the next move of the finger would start
        // the same half again.
        bed.done = true;
        hammeredHalf = half;
        run(repeat(kBlows, SoundAction::create("hammer.mp3", 0.5f)));
        setToWork(ToolNumber::hammer, kBedHalves[half].hammerAt,
                  repeat(kBlows, rotateTo(0.2f, 20), rotateTo(0.2f, 0)));
        scheduleOnce(&Phase3::hammer_Action, 1);
        return;
    }
}

void Phase3::hammer_Action() {
    LockRefresh();
    celebrateAt(kBedHalves[hammeredHalf].burst);
    bedHalves[hammeredHalf].picture->setPicture(kBedHalves[hammeredHalf].mended);
    scheduleOnce(&Phase3::hammer_Check, 0.1f);
    putAway(ToolNumber::hammer);
}

void Phase3::hammer_Check() {
    if (std::ranges::all_of(bedHalves, &BedHalf::done)) finishTool(ToolNumber::hammer);
}

}  // namespace sunquill::repair
