// The sun cream builds up while the spray is moved over the child, and then soaks in.

#include "Classes/beach/Phase4.h"

namespace sunquill::beach {
namespace {

constexpr int kCreamPerStroke = 5;

}  // namespace

void Phase4::sprayChild(Tool& spray) {
    if (!meets(spray.dragged, silhouetteSprite)) return;
    spray.target->setScale(0);
    sprayMist->setScale(0.5f);

    // This tests for equality, so the steps of kCreamPerStroke must land exactly on kOpaque.
    // Setting `done` makes touchesMoved stop calling this, though the spray stays in the hand.
    if (creamOpacity == int{kOpaque}) {
        spray.done = true;
        glance("Ideal_Happy");
        scheduleOnce(&Phase4::spray_EndAction, 3);
        return;
    }
    glance("Ideal_Down_around_EB_Normal");
    if (spraySoundId == kNoEffect) spraySoundId = audio().loopEffect("Ph4_spray.mp3");
    creamOpacity += kCreamPerStroke;
    creamSprite->setOpacity(static_cast<Opacity>(creamOpacity));
}

void Phase4::releaseSpray(Tool& spray) {
    // The id is cleared along with the sound, so the next stroke starts a new loop.
    audio().stopEffect(std::exchange(spraySoundId, kNoEffect));
    sprayMist->setScale(0);
    sendHome(spray);
}

void Phase4::spray_EndAction() {
    Tool& spray = tool(ToolId::spray);
    // The finger may still be down, and its later release must not send the spray home again.
    if (held == &spray) held = nullptr;
    releaseSpray(spray);

    glance("Ideal_Happy");
    burstAt(spray.facts->fitting.burst);
    creamSprite->run(delay(0.5f), fadeTo(0.3f, 0));
    grant(spray, 2.5f);
    checkAfterShrink();
}

}  // namespace sunquill::beach
