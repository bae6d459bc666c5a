// A tapped item flies to the room boy, who then wears it.

#include <algorithm>

#include "Classes/bedroom/phase_2.h"
#include "Classes/kit/MenuPanel.h"
#include "Classes/kit/Motions.h"
#include "Classes/kit/Previews.h"

namespace sunquill::bedroom {
namespace {

// One picture of a garment on its way from the list to the room boy.
struct Flight {
    // The %d takes the number of the chosen item, so each garment needs a picture for every item
    // in its list.
    const char* pictures;
    Point target;
    int z;
    float wait, moveSeconds, growSeconds;
};

constexpr std::array<Flight, 1> kDressFlights{{
    {"phase2_character_dress-front0%d.png", {656, 438}, 0, 0.5f, 0.5f, 0.5f},
}};
// An apron has a front and a back, which fly to him together as two previews.
constexpr std::array<Flight, 2> kApronFlights{{
    {"phase2_character_aron-front0%d.png", {648, 426}, 10, 0, 0.3f, 0.5f},
    {"phase2_character_aron-back0%d.png", {722, 460}, 10, 0, 0.3f, 0.5f},
}};
constexpr std::array<Flight, 1> kShoeFlights{{
    {"phase2_character_shoes0%d.png", {701, 115}, 0, 0, 0.3f, 0.1f},
}};

struct Garment {
    std::span<const Flight> flights;  // the burst is at the first one's target
    // Long enough for the wait and the move in each row: 0.5 + 0.5 against 1 for the dress, 0.3
    // against 0.5 for the apron, 0.3 against 0.4 for the shoes. Lengthen it along with them, or
    // putOn hides the preview before it arrives.
    float secondsUntilWorn;
    int defaultChoice;
};

// Indexed by the value of OutfitCategory, as are the wardrobes, so the rows must follow the order
// of that enum.
constexpr std::array<Garment, 3> kGarments{{
    {kDressFlights, 1, OutfitDefaults::dress},
    {kApronFlights, 0.5f, OutfitDefaults::apron},
    {kShoeFlights, 0.4f, OutfitDefaults::shoes},
}};

const Garment& garmentOf(OutfitCategory category) {
    return kGarments[static_cast<std::size_t>(category)];
}

struct Praise {
    const char* voice;
    float seconds;  // before the next one may be said
};

constexpr std::array<Praise, 8> kPraises{{
    {"GREAT CHOICE .mp3", 1},
    {"LOVELY COLOR .mp3", 1},
    {"FANTASTIC .mp3", 0.8f},
    {"THA'S AWESOME .mp3", 1},
    {"AW VERY GOOD .mp3", 1},
    {"IT'S SO FUNKY .mp3", 1},
    {"IT'S SO FUNKY .mp3", 1},
    {"VERY STYLISH .mp3", 1},
}};

}  // namespace

// Adds one preview per flight, in the order of the flights. flyPreviews walks both lists side by
// side and relies on that.
void phase_2::addPreviews() {
    for (std::size_t index = 0; index < wardrobes.size(); ++index) {
        for (const Flight& flight : kGarments[index].flights) {
            wardrobes[index].previews.push_back(
                addParked(this, format(flight.pictures, 1), flight.z));
        }
    }
}

// Tapping an item puts it on, and tapping the worn one goes back to the default. Either way the
// category counts as chosen for Phase_Complete.
void phase_2::choose(OutfitCategory category, MenuItem* item) {
    Wardrobe& picked = wardrobe(category);
    playEffect("tap button.mp3");
    picked.chosen = true;
    scheduleOnce(&phase_2::Phase_Complete, 0.5f);
    wearOutfit(roomBoy);
    roomBoy->set("Lookaround_Left", Play::once);

    // Must be read before worn is overwritten. With 4 worn, a tap on 4 brings back the default,
    // while a tap on 2 makes 2 the worn one.
    const bool wasWorn = item->tag() == picked.worn;
    picked.worn = wasWorn ? garmentOf(category).defaultChoice : item->tag();
    // Stored outside the wardrobe too: addTabsAndLists reads it back as the worn item, and putOn
    // uses it on arrival.
    outfitChoice(category) = picked.worn;
    pulseOnly(picked.list->childByTag(picked.worn));
    if (wasWorn) {
        takeOff(category);
    } else {
        flyPreviews(category);
    }
}

// The worn item was tapped again: he is back in the default at once.
void phase_2::takeOff(OutfitCategory category) {
    for (const auto& item : wardrobe(category).list->children()) item->setScale(1);
    wearChoice(roomBoy, category);
}

void phase_2::flyPreviews(OutfitCategory category) {
    // Indexed by category, so these must stay in the order of the enum.
    constexpr std::array kOnArrival{&phase_2::ch_dress, &phase_2::ch_cap, &phase_2::ch_shose};
    const Wardrobe& picked = wardrobe(category);
    const Garment& garment = garmentOf(category);
    for (std::size_t index = 0; const Flight& flight : garment.flights) {
        Sprite* const preview = picked.previews[index++];
        preview->setPicture(format(flight.pictures, picked.worn));
        preview->setPosition(touchPoint);
        preview->run(delay(flight.wait),
                     flyTo(flight.target, flight.moveSeconds, flight.growSeconds));
    }
    // Locked until putOn, so that no second tap can change the choice or relaunch the previews in
    // mid-flight.
    picked.list->setTouchEnabled(false);
    scheduleOnce(kOnArrival[static_cast<std::size_t>(category)], garment.secondsUntilWorn);
}

// Runs when the previews have arrived. Only an even choice asks for praise: 4 does, 3 does not.
void phase_2::putOn(OutfitCategory category) {
    if (outfitChoice(category) % 2 == 0) soud();
    partcil_dressup(garmentOf(category).flights.front().target);
    wardrobe(category).list->setTouchEnabled(true);
    for (Sprite* const preview : wardrobe(category).previews) {
        vanish(preview);  // one that is still growing would stay on him for good
    }
    wearChoice(roomBoy, category);
}

void phase_2::partcil_dressup(Point point) { addBurst(this, kToolBurst, point, 15); }

void phase_2::soud() {
    // Sets the flag and returns if it was set already, so a praise is skipped rather than queued
    // while another is being said.
    if (std::exchange(praiseBusy, true)) return;
    const Praise& praise = randomRow(kPraises);
    playEffect(praise.voice);
    scheduleOnce(&phase_2::changevalues, praise.seconds);
}

// Scheduled after each tap, but it acts only once, when every category has been tapped at least
// once.
void phase_2::Phase_Complete() {
    if (completionShown || !std::ranges::all_of(wardrobes, &Wardrobe::chosen)) return;
    completionShown = true;
    nextButton->run(pulse(0.3f, 0.85f));
    addLevelBurst(this);
}

}  // namespace sunquill::bedroom
