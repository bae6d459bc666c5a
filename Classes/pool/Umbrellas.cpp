// The third stage: four umbrellas, each opened by three taps and then given a design.

#include "Classes/kit/Motions.h"
#include "Classes/kit/Pointers.h"
#include "Classes/kit/Previews.h"
#include "Classes/pool/Phase1.h"

namespace sunquill::pool {

// Takes each umbrella through its tap states, with its points and callbacks read from its row. Two
// taps loosen it, the third opens it and its design panel, and later taps bring that panel back. A
// chosen design flies over as a preview, and applyDesign then lands it and changes the umbrella's
// picture. startUmbrellas lets taps in, and finishUmbrellas shuts them out and schedules the toys.
struct UmbrellaFacts {
    Point home, shadow;
    Point arrowLow, arrowHigh;
    Point designPoint;  // where the preview of a design flies to
    // Has to stay below the one second that chooseDesign waits before the design is applied. The
    // longest flight here takes 0.8.
    float previewSeconds;
    void (Phase1::*openDesigns)();
    // A Timer takes no arguments and cannot be told which umbrella it is for, so each row has its
    // own.
    Timer applyDesign;
};

namespace {

// clang-format off
constexpr std::array<UmbrellaFacts, 4> kUmbrellas{{
    // home      shadow      arrowLow    arrowHigh   designPoint preview openDesigns             applyDesign
    {{135, 568}, {136, 567}, {137, 575}, {137, 600}, {137, 573}, 0.8f,   &Phase1::scroll_Entry,  &Phase1::umbrella1_textureChange},
    {{372, 597}, {373, 597}, {371, 602}, {371, 630}, {375, 604}, 0.5f,   &Phase1::scroll1_Entry, &Phase1::umbrella2_textureChange},
    {{625, 600}, {626, 601}, {629, 606}, {629, 630}, {628, 610}, 0.5f,   &Phase1::scroll2_Entry, &Phase1::umbrella3_textureChange},
    {{885, 593}, {884, 593}, {889, 589}, {889, 610}, {888, 612}, 0.5f,   &Phase1::scroll3_Entry, &Phase1::umbrella4_textureChange},
}};
// clang-format on

std::string pictureOfDesign(int design) { return format("Phase1_move_umbrella00%d.png", design); }

}  // namespace

void Phase1::addUmbrellas() {
    for (std::size_t i = 0; i < umbrellas.size(); ++i) {
        const UmbrellaFacts& facts = kUmbrellas[i];
        // The whole struct is replaced, so the tap state and the chosen design go back to their
        // defaults. The initialisers run in order, which adds the shadow before the umbrella.
        umbrellas[i] = {
            .facts = &facts,
            .umbrellaShadow =
                addSprite(this, "Phase1_umbrella-sadow.png", facts.shadow, {.scale = 0}),
            .sprite = addSprite(this, "Phase1_umbrella.png", facts.home),
            .umbrellaArrow = addParked(this, kArrowPicture, 1),
        };
    }
}

void Phase1::startUmbrellas() {
    umbrellaEnabled = true;
    playLater(1, "OPEN THE UMBRELLAS .mp3", 2);
    for (const Umbrella& umbrella : umbrellas) {
        const UmbrellaFacts& facts = *umbrella.facts;
        showAt(umbrella.umbrellaArrow, facts.arrowLow, 0.8f);
        umbrella.umbrellaArrow->run(bob(1, 1, facts.arrowHigh, facts.arrowLow));
    }
}

bool Phase1::tapUmbrella() {
    // Outside its stage an umbrella lets the touch pass on to the toys and tools.
    if (!umbrellaEnabled) return false;
    Umbrella* const umbrella =
        firstOf(umbrellas, [this](const Umbrella& it) { return isTouched(it.sprite, touchPoint); });
    if (!umbrella) return false;

    umbrella->umbrellaArrow->setVisible(false);
    // From closed, the taps show picture 01-02, then 01-03, then the open umbrella with design 1.
    // A settled umbrella changes no more, but still claims the touch.
    switch (umbrella->umbrellaTapState) {
        using enum UmbrellaTapState;
        case closed: loosen(*umbrella, "Phase1_umbrella01-02.png", tappedOnce); break;
        case tappedOnce: loosen(*umbrella, "Phase1_umbrella01-03.png", tappedTwice); break;
        case tappedTwice: openUmbrella(*umbrella); break;
        case open: reopenDesigns(*umbrella); break;
        case settled: break;
    }
    return true;
}

void Phase1::loosen(Umbrella& umbrella, const char* picture, UmbrellaTapState state) {
    playEffect("Umbrella tap.mp3");
    // The panel of an umbrella opened earlier may still be showing.
    scroll_Exit();
    umbrella.sprite->setPicture(picture);
    umbrella.umbrellaTapState = state;
}

void Phase1::openUmbrella(Umbrella& umbrella) {
    playEffect("Umbrella open.mp3");
    praiseAfter(0.1f);
    // Design 1, Phase1_move_umbrella001.png, is only the look it opens with. chosenDesign stays 0
    // until the player chooses.
    umbrella.sprite->setPicture(pictureOfDesign(1));
    umbrella.umbrellaShadow->setScale(1);
    umbrella.umbrellaTapState = UmbrellaTapState::open;
    (this->*umbrella.facts->openDesigns)();
}

void Phase1::reopenDesigns(const Umbrella& umbrella) {
    // While a panel is open the tap is claimed but does nothing, so no second panel comes in over
    // the first.
    if (isDesignPanelOpen()) return;
    playEffect("Umbrella tap.mp3");
    (this->*umbrella.facts->openDesigns)();
}

void Phase1::chooseDesign(Umbrella& umbrella, MenuItem* item) {
    const UmbrellaFacts& facts = *umbrella.facts;
    // Kept in the umbrella because the timer that follows cannot carry the design's number.
    umbrella.chosenDesign = item->tag();
    sendPreview(item, umbrellaPreview, pictureOfDesign(umbrella.chosenDesign),
                flyTo(facts.designPoint, facts.previewSeconds, 0.5f));
    scheduleOnce(facts.applyDesign, 1);
}

// Needs an earlier chooseDesign: with the default of 0 it would ask for
// Phase1_move_umbrella000.png.
void Phase1::applyDesign(const Umbrella& umbrella) {
    landPreview(umbrellaPreview);
    playEffect("Umbrella change sparkle.mp3");
    addParticles(this, kTaskBurst, umbrella.facts->designPoint, {.z = kFrontZ});
    umbrella.sprite->setPicture(pictureOfDesign(umbrella.chosenDesign));
}

// All four must be open, whether or not the player has chosen their designs.
bool Phase1::finishUmbrellas() {
    const auto isOpen = [](const Umbrella& umbrella) {
        return umbrella.umbrellaTapState == UmbrellaTapState::open;
    };
    if (!umbrellaEnabled || !std::ranges::all_of(umbrellas, isOpen)) return false;
    // Makes the stage end once. The umbrellas are still open for the next 0.3 seconds, and another
    // check would schedule toy_Action again.
    umbrellaEnabled = false;
    scheduleOnce(&Phase1::toy_Action, 0.3f);
    return true;
}

}  // namespace sunquill::pool
