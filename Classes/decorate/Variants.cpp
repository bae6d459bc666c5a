// A chosen variant flies from the finger into the room.

#include <algorithm>

#include "Classes/decorate/Phase7.h"
#include "Classes/kit/Looks.h"
#include "Classes/kit/MenuPanel.h"
#include "Classes/kit/Previews.h"

namespace sunquill::decorate {
namespace {

// The flight time is also the delay that choose gives to the completion check and the texture
// change, so both wait for the copies to arrive.
constexpr float kFlightSeconds = 0.5f;
// Counted per category: a changeCount going from 2 to 3 earns praise, but three changes spread
// over three categories do not add up.
constexpr int kChangesPerPraise = 3;

constexpr std::array kPraise{"BEAUTIFUL.mp3",    "GOOD 1 .mp3",   "FANTASTIC .mp3",
                             "NICE CHOICE .mp3", "TERRIFIC .mp3", "THAT'S NICE .mp3",
                             "VERY GOOD .mp3",   "WONDERFUL.mp3"};

}  // namespace

// Records the choice in the category's Progress and starts the flights. The variant has to be
// stored there, because install runs later and gets only the category.
void Phase7::choose(DecorCategory category, MenuItem* item) {
    const int variant = item->tag();
    Progress& progress = categoryProgress[indexOf(category)];
    progress.isCategoryUsed = true;
    progress.chosenVariant = variant;

    glanceAtChoice();
    hintLayer->HideHint();
    playEffect("tap button.mp3");
    pulseOnly(item);
    for (const Furnishing& furnishing : furnishingsOf(category)) {
        // A category can have furnishings that lack this variant. They launch nothing here, and
        // landCopy shrinks them away.
        if (furnishing.variants.contains(variant)) launchCopy(furnishing, variant);
    }
    // The menu stays off until install turns it on again, so a second tap cannot replace
    // chosenVariant while copies are in the air.
    itemMenu->setTouchEnabled(false);
    scheduleOnce(&Phase7::Phase_Complete, kFlightSeconds);
    scheduleOnce(factsOf(category).textureChange, kFlightSeconds);
}

void Phase7::launchCopy(const Furnishing& furnishing, int variant) {
    launchPreview(this->*furnishing.flyingCopy, format(furnishing.pictures, variant), touchPoint,
                  flyTo(furnishing.flightTarget, 0.3f, kFlightSeconds));
}

void Phase7::install(DecorCategory category) {
    Progress& progress = categoryProgress[indexOf(category)];
    scheduleOnce(&Phase7::idle_Hint, kIdleHintWait);
    if (++progress.changeCount % kChangesPerPraise == 0) Appreciation();
    playEffect("sparkle for objects.mp3");
    for (const Furnishing& furnishing : furnishingsOf(category)) {
        landCopy(furnishing, progress.chosenVariant);
    }
    itemMenu->setTouchEnabled(true);
}

// Ends the flight of one furnishing and shows the real sprite in its place. A furnishing without
// this variant is scaled to 0 and keeps its old picture, unseen.
void Phase7::landCopy(const Furnishing& furnishing, int variant) {
    // A copy that is still growing would come back, and stay.
    vanish(this->*furnishing.flyingCopy);

    Sprite* const sprite = this->*furnishing.sprite;
    const bool shows = furnishing.variants.contains(variant);
    sprite->setScale(shows ? 1 : 0);
    if (!shows) return;
    sprite->setPicture(format(furnishing.pictures, variant));
    addParticles(this, kTaskBurst, furnishing.burst, {.z = kFrontZ});
}

void Phase7::Appreciation() { playRandomPraise(kPraise); }

void Phase7::Phase_Complete() {
    // choose schedules this check after each choice, so isDecorated keeps the celebration from
    // repeating when a finished room is changed again.
    if (isDecorated || !std::ranges::all_of(categoryProgress, &Progress::isCategoryUsed)) return;
    isDecorated = true;
    pulseNextLevelItem();
    playEffect("THE ROOM LOOKS BEAUTIFUL NOW .mp3");
    addLevelBurst(this);
}

}  // namespace sunquill::decorate
