// The design panel, which serves the umbrellas and later the children's towels.

#include "Classes/kit/Previews.h"
#include "Classes/pool/Phase1.h"

namespace sunquill::pool {
namespace {

// Higher than the umbrellas (5), the arrows (6) and a thing being carried (10).
constexpr int kPreviewZ = 20;

// Design 3 gives "Phase1_use_towel03.png". The zero is part of the pattern, so the names fit
// one-digit designs only.
std::string pictureOfTowel(int design) { return format("Phase1_use_towel0%d.png", design); }

}  // namespace

void Phase1::addPreviews() {
    umbrellaPreview = addParked(this, "Phase1_move_umbrella001.png", kPreviewZ);
    towelPreview = addParked(this, pictureOfTowel(1), kPreviewZ);
}

// The panel does not know which umbrella it serves. The handler that the caller passes decides
// that, one for each umbrella.
void Phase1::openUmbrellaDesigns(void (Phase1::*onDesign)(MenuItem*)) {
    openDesignPanel({.buttonPictures = "Pannel_umbrella0%d.png",
                     .gap = 50,
                     .rowX = 590,
                     .pageX = {-10, -450, -750},
                     .stripSeconds = 1,
                     .onDesign = callbackTo(this, onDesign)});
}

void Phase1::towel_ScrollEntry() {
    // The tools stay away while a towel is being chosen, and menu_Action() brings them back.
    putToolsAway();
    openDesignPanel({.buttonPictures = "Phase1_pannel_towel0%d.png",
                     .gap = 20,
                     .rowX = 575,
                     .pageX = {-10, -430, -730},
                     .stripSeconds = 2,
                     .onDesign = callbackTo(this, &Phase1::towel_Action)});
}

void Phase1::openDesignPanel(DesignPanel::Setup setup) {
    setup.doneScale = 0.9f;
    setup.onDone = [this] { menu_Action(); };
    // A closed panel is only shrunk, not removed, so the old one has to go before the new one
    // takes its place.
    if (designPanel) designPanel->removeFromParent();
    designPanel = addChild(DesignPanel::create(std::move(setup)));
}

// The panel counts as open for `openSeconds` more.
void Phase1::closeDesignPanel(float slideSeconds, float openSeconds) {
    designPanel->slideOut(slideSeconds);
    // isDesignPanelOpen() asks for a scale of 1, so this drop to 0 is what ends the panel's being
    // open. From scroll_Exit() the slide takes 0.7 seconds and the panel counts as open for 1.
    designPanel->run(delay(openSeconds), scaleTo(0, 0));
}

void Phase1::scroll_Exit() {
    if (isDesignPanelOpen()) closeDesignPanel(0.7f, 1);
}

void Phase1::menu_Action() {
    // Null until giveTowel() has run, so it tells whether the panel is serving towels or
    // umbrellas.
    if (towelKid) {
        designPanel->slideOut(0.5f);
        bringToolsBack();
    } else if (!finishUmbrellas()) {
        closeDesignPanel(0.5f, 0.5f);
    }
}

// The chosen design flies from the finger to its place. No other can be chosen until it has landed.
void Phase1::sendPreview(MenuItem* chosen, Sprite* preview, const std::string& picture,
                         Action flight) {
    playEffect("tap button.mp3");
    pulseOnly(chosen);
    designPanel->setDesignsEnabled(false);
    preview->setScale(0);
    launchPreview(preview, picture, touchPoint, sequence(delay(0.5f), std::move(flight)));
}

void Phase1::landPreview(Sprite* preview) {
    // The flight must not go on moving the sprite once it is parked.
    preview->stopAllActions();
    park(preview);
    designPanel->setDesignsEnabled(true);
}

void Phase1::towel_Action(MenuItem* item) {
    // Kept in a member because the timer that ends the flight passes no arguments.
    chosenTowelDesign = item->tag();
    towelKid->kidHasTowel = true;
    sendPreview(item, towelPreview, pictureOfTowel(chosenTowelDesign),
                flyTo(towelKid->facts->towelLanding, 0.8f, 0.8f));
    // The wait of 0.5 seconds in sendPreview() and the flight of 0.8 make 1.3. Change one and this
    // has to follow, or the towel changes before or after the preview lands.
    scheduleOnce(&Phase1::towel_TextureChange, 1.3f);
}

void Phase1::towel_TextureChange() {
    landPreview(towelPreview);
    praiseAfter(0.1f);
    burstAt(towelKid->facts->towelLanding);
    towelKid->kidTowel->setPicture(pictureOfTowel(chosenTowelDesign));
}

}  // namespace sunquill::pool
