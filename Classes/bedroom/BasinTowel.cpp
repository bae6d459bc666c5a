// At the basin, second: the towel rubs the basin and the mirror clean.

#include "Classes/bedroom/phase2_bad_room_view.h"
#include "Classes/kit/Motions.h"

namespace sunquill::bedroom {
namespace {

// Button and sprite share this spot, so swapping their visibility looks like one towel being
// picked up.
constexpr Point kTowelHome{241, 322};

// The mirror must stay in the last row, because bath_view_reused sets the rub count of
// dirtSpots.back().
struct DirtFacts {
    const char* picture;
    Point position, arrow, burst;
    std::array<Stain::Fade, 3> fades;
};

// clang-format off
constexpr std::array<DirtFacts, 2> kDirt{{
    // picture                position    arrow       burst       fades
    {"phase2_img_dirt01.png", {538, 357}, {439, 348}, {503, 369}, {{{10, 200}, {20, 100}, {30, 0}}}},
    {"phase2_img_dirt02.png", {534, 570}, {461, 626}, {538, 625}, {{{20, 200}, {30, 100}, {40, 0}}}},
}};
// clang-format on
constexpr std::size_t kDirtInTheBasin = 0;

}  // namespace

// Has to run before addDirtAndTowel, which takes over the arrows stored here.
void phase2_bad_room_view::addTowelHints() {
    for (std::size_t index = 0; const DirtFacts& dirt : kDirt) {
        dirtSpots[index++].arrow = addArrow(dirt.arrow, -60, 50);
    }
    towelHintHand = addHintHand({235, 349}, 0.5f);
}

void phase2_bad_room_view::addDirtAndTowel() {
    for (std::size_t index = 0; const DirtFacts& dirt : kDirt) {
        Stain& spot = dirtSpots[index++];
        // The stain starts afresh but keeps its arrow, since arrows are not made again when the
        // layer is rebuilt.
        spot = {addSprite(bathLayer, dirt.picture, dirt.position), spot.arrow};
    }
    constexpr Point kStart{-7600, 217};
    towelButton = addSprite(bathLayer, "phase2_img_towel-button.png", kStart);
    towelSprite = addSprite(bathLayer, "phase2_img_towel-normal.png", kStart, {.visible = false});
}

void phase2_bad_room_view::offerTowel() {
    // The hidden sprite travels along with the button, so it is in place when pickUpTowel shows
    // it.
    towelSprite->run(moveTo(2, kTowelHome));
    towelButton->run(moveTo(2, kTowelHome));
    towelButton->run(forever(delay(1), squeeze(0.5f, 0.95f)));
    scheduleOnce(&Bedroom::vath, 1.8f);
}

void phase2_bad_room_view::pickUpTowel() {
    if (!isTouched(towelButton, touchPoint)) return;
    // Once both spots are clean the towel no longer counts as held, and dragging does nothing.
    towelHeld = !allDone(dirtSpots);
    hint_of_bath_durt_show();
    towelSprite->setVisible(true);
    towelButton->setVisible(false);
    towelHintHand->setVisible(false);
    playEffect("tap button.mp3");
}

void phase2_bad_room_view::dragTowel() {
    if (!towelHeld) return;
    // The towel may be caught while still sliding in, and that motion would pull it out of the
    // hand.
    towelSprite->stopAllActions();
    carry(towelSprite, kAboveFinger);
    for (std::size_t index = 0; index < dirtSpots.size(); ++index) {
        // One move rubs one spot at most; if the towel meets both, the basin, index 0, comes
        // first.
        if (meets(towelSprite, dirtSpots[index].sprite)) return rubDirt(index);
    }
}

void phase2_bad_room_view::releaseTowel() {
    if (!towelHeld) return;
    putTowelBack();
    hint_of_baht_durt_hide();
    // The pulse from offerTowel never ends by itself and would run alongside the new one.
    towelButton->stopAllActions();
    towelButton->run(forever(scaleTo(0, 0.95f), scaleTo(0.5f, 1)));
    vath();
}

void phase2_bad_room_view::rubDirt(std::size_t index) {
    hint_of_baht_durt_hide();
    playRubSound("towel.mp3");
    if (!dirtSpots[index].rub(kDirt[index].fades)) return;
    towelSprite->setPicture("phase2_img_towel-dust.png");
    prtical_done_event(kDirt[index].burst);
    if (!allDone(dirtSpots)) return;

    // Clears towelHeld, so lifting the finger does not start the button's pulse and vath again.
    putTowelBack();
    // Touches come back in roome_the_towel_view a second later. closeBasinEarly has to restore
    // them too, because it cancels that timer.
    if (index == kDirtInTheBasin) setTouchEnabled(false);
    playEffect("ARRANGE THE OBJECTS IN THE CORRECT PLACE.mp3");
    scheduleOnce(&Bedroom::roome_the_towel_view, 1);
}

void phase2_bad_room_view::putTowelBack() {
    towelHeld = false;
    towelButton->setPosition(kTowelHome);
    towelSprite->setPosition(kTowelHome);
    towelSprite->setVisible(false);
    towelButton->setVisible(true);
}

void phase2_bad_room_view::roome_the_towel_view() {
    setTouchEnabled(true);
    settingPanel->ShowSettingPanel();
    park(towelButton);
    park(towelSprite);
    scheduleOnce(&Bedroom::puzzal_view_start, 2);
}

}  // namespace sunquill::bedroom
