// Once the cap or the towel is on, a panel offers its designs. No request holds both.

#include "Classes/beach/Phase4.h"
#include "Classes/kit/Previews.h"

namespace sunquill::beach {
namespace {

constexpr const char* kLookAtPanel = "Ideal_Down_around_EB_Normal";

}  // namespace

// Every child's preview shows the girl01 caps, while the cap put on comes from the child's own
// capSet. For Boy_02, design 3 flies as girl01-cap03.png and is worn as boy02-cap03.png.
constinit const Phase4::DesignFacts Phase4::kCapDesigns{
    .tool = ToolId::cap,
    .onChoice = &Phase4::cap_Action,
    .onLanding = &Phase4::cap_TextureChange,
    .buttonPictures = "Pannel_cap0%d.png",
    .previewPictures = "girl01-cap0%d.png",
    .previewTarget = {495, 643},
    .look = "Lookaround_Up_Happy",
    .sparkle = {498, 660},
};

// Here the preview pictures are also the worn ones: towel_TextureChange passes them on, so the
// towel needs no set for each child.
constinit const Phase4::DesignFacts Phase4::kTowelDesigns{
    .tool = ToolId::towel,
    .onChoice = &Phase4::towel_Action,
    .onLanding = &Phase4::towel_TextureChange,
    .buttonPictures = "Pannel_towel0%d.png",
    .previewPictures = "Ph4_Char_towel0%d.png",
    .previewTarget = {469, 452},
    .look = "Ideal_Left_around_EB_Normal",
    .sparkle = {541, 466},
};

// The panel opens at 0.2 seconds and starts to shrink the icon. The look at the bubble comes at 1
// second, for the cap as well as the towel, and must stay later than the opening or it would find
// the icon still there.
void Phase4::offerDesigns(Step entry) {
    panelArmed = true;
    scheduleOnce(entry, 0.2f);
    scheduleOnce(&Phase4::towel_DoneAction, 1);
}

// The wish counts as granted now, whether or not a design is chosen.
void Phase4::openPanel(const DesignFacts& facts) {
    shrinkIcon(facts.tool);
    designPreview = addSprite(this, format(facts.previewPictures, 1), {}, {.z = 20, .scale = 0});
    designPanel = addChild(DesignPanel::create({
        .buttonPictures = facts.buttonPictures,
        .gap = 30,
        .pageX = {0, -450, -770},
        .doneScale = 0.7f,
        .arrowRestSeconds = 0.7f,
        .dimArrowClicks = false,
        .onDesign = callbackTo(this, facts.onChoice),
        .onDone = [this] { finishDesigning(); },
    }));
}

void Phase4::towel_DoneAction() {
    if (thoughtBubble->areIconsDownTo(0)) thoughtBubble->setScale(0);
}

void Phase4::chooseDesign(const DesignFacts& facts, MenuItem* item) {
    glance(kLookAtPanel);
    playEffect("tap button.mp3");
    // The tag is the design's number and goes straight into the picture names: tag 4 gives
    // Ph4_Char_towel04.png.
    designChoice = item->tag();
    pulseOnly(item);
    // The designs stay disabled until wearDesign, so designChoice cannot change while its preview
    // is in flight.
    designPanel->setDesignsEnabled(false);

    launchPreview(designPreview, format(facts.previewPictures, designChoice), touchPoint,
                  sequence(delay(0.5f), flyTo(facts.previewTarget, 0.8f, 0.5f)));
    // A timer and not the end of the flight puts the design on, so the two timings have to be
    // changed together.
    scheduleOnce(facts.onLanding, 1);
}

void Phase4::wearDesign(const DesignFacts& facts, Sprite* worn, const char* pictures) {
    glance(facts.look);
    playEffect("object selection sticker.mp3");
    scheduleOnce(&Phase4::Appreciation, 0.1f);
    addParticles(this, kTaskBurst, facts.sparkle, {.z = kFrontZ});
    designPanel->setDesignsEnabled(true);
    // The preview vanishes in the same step in which the worn picture changes, so the one seems to
    // turn into the other.
    designPreview->setScale(0);
    worn->setPicture(format(pictures, designChoice));
}

void Phase4::finishDesigning() {
    glance(kLookAtPanel);
    designPanel->slideOut(0.5f);
    // putOnCap and putOnTowel ask for no check of their own, so the child is not sent off by them
    // while designs are on offer. Closing the panel makes up for it.
    checkAfterShrink();
}

void Phase4::closePanelIfArmed(float wait) {
    if (!panelArmed) return;
    scheduleOnce(&Phase4::cap_towel_TouchOff, wait);
    scheduleOnce(&Phase4::check_Complete, 1);
}

void Phase4::cap_towel_TouchOff() {
    // The panel can still be null, because offerDesigns arms the closing 0.2 seconds before
    // openPanel runs. Arming again after a second lets a later pick close it then.
    if (designPanel) {
        designPanel->slideOut(0.5f, -500);
        // The wait lets the half-second slide end before the panel is scaled away.
        designPanel->run(delay(1), scaleTo(0, 0));
        checkAfterShrink();  // the done button goes with the panel
    }
    panelArmed = false;
    scheduleOnce(&Phase4::cap_towel_TouchOn, 1);
}

}  // namespace sunquill::beach
