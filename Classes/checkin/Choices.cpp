// The guest's four wishes, each answered by a tap on the monitor.

#include <span>

#include "Classes/checkin/Desk.h"
#include "Classes/checkin/Phase_6.h"
#include "Classes/kit/Motions.h"

namespace sunquill::checkin {
namespace {

// Places from top to bottom, 95 apart, in the window layer's own coordinates. Option n stands at
// index n - 1, and the length of the array is also the number of options.
constexpr std::array<Point, 3> kThreePlaces{{{615, 445}, {615, 350}, {615, 255}}};
constexpr std::array<Point, 2> kTwoPlaces{{{615, 420}, {615, 275}}};

// Cuts the sprite's picture into equal rows and shows one of them, counted from 1 at the top.
void showRow(Sprite* sprite, int row, std::size_t rows) {
    // The row height comes from the sprite's present size, so the sprite must still show its whole
    // picture. Of a picture 300 high with three rows, row 2 is the strip that begins at 100 and is
    // 100 high.
    const float height = sprite->size().height / static_cast<float>(rows);
    sprite->setTextureRect({0, height * static_cast<float>(row - 1), sprite->size().width, height});
}

}  // namespace

struct Phase_6::Choice {
    const char* optionPictures;  // a pattern, filled with the option's number
    const char* wishPictures;    // likewise, for the bubble
    std::span<const Point> places;
    bool sharesPicture = false;  // one picture holds all the options, one under the other
    bool numbered = false;
    bool growsIn = true;
    int wobbles = 1;  // of a wrong option
    const char* openingVoice = nullptr;
    const char* tapSound = nullptr;
    const char* praise = nullptr;
    void (Phase_6::*next)();
};

// The step is the index, so the rows must stand in the order of the ChoiceStep values, room first
// and food last. A step past the last row makes at() throw.
const Phase_6::Choice& Phase_6::choiceOf(ChoiceStep step) {
    static constexpr std::array<Choice, 4> kChoices{{
        {.optionPictures = "phase_6_room.png",
         .wishPictures = "hint_room%d.png",
         .places = kThreePlaces,
         .sharesPicture = true,
         .numbered = true,
         .growsIn = false,
         .wobbles = 2,
         .next = &Phase_6::bed_selection},
        {.optionPictures = "phase_6_bed0%d.png",
         .wishPictures = "hint_bed%d.png",
         .places = kThreePlaces,
         .numbered = true,
         .openingVoice = "VERY NICE .mp3",
         .tapSound = "tap button.mp3",
         .praise = "GOIN G GOOD  .mp3",
         .next = &Phase_6::smoke_selection},
        {.optionPictures = "phase_6_smoking_%d.png",
         .wishPictures = "hint_smoking_%d.png",
         .places = kTwoPlaces,
         .next = &Phase_6::food_selection},
        {.optionPictures = "phase_6_food0%d.png",
         .wishPictures = "hint_food%d.png",
         .places = kThreePlaces,
         .praise = "PERFECT .mp3",
         .next = &Phase_6::signature_selection},
    }};
    return kChoices.at(step);
}

void Phase_6::hintImage() {
    hintPopup = addSprite(this, "hint_popup.png", {300, 680}, {.z = 5, .scale = 0});
    hintPopup->run(scaleTo(1, 1, Ease::elasticInOut));
    hintItem = addNode(hintPopup, Sprite::create(), {130, 80});
    makeWish(roomStep);
}

void Phase_6::makeWish(ChoiceStep step) {
    const Choice& choice = choiceOf(step);
    // Adding 1 brings the draw into line with the options' tags: with two places the wish is 1 or
    // 2, and judgeOption compares it with the tag directly.
    wantedChoice = randomBelow(static_cast<int>(choice.places.size())) + 1;
    hintItem->setPicture(format(choice.wishPictures, wantedChoice));
}

Sprite* Phase_6::addOption(const Choice& choice, int number) {
    Sprite* const option =
        addSprite(windowLayer, format(choice.optionPictures, number), choice.places[number - 1]);
    option->setTag(number);
    if (choice.sharesPicture) showRow(option, number, choice.places.size());
    if (choice.numbered) addCaption(option, std::to_string(number), 60, {28, 45});
    if (choice.growsIn) {
        option->setScale(0);
        option->run(scaleTo(0.1f, 1, Ease::elasticIn));
    }
    return option;
}

void Phase_6::offerOptions(ChoiceStep step) {
    // pickOption and the judging read choiceStep, so it moves on together with the options and not
    // when the wish changes.
    choiceStep = step;
    const Choice& choice = choiceOf(step);
    if (choice.openingVoice) playEffect(choice.openingVoice);
    for (int number = 1; number <= std::ssize(choice.places); ++number) {
        options.push_back(addOption(choice, number));
    }
}

// The pick outlasts the touch: until another option is touched, every release judges it again.
void Phase_6::pickOption() {
    for (Sprite* const option : options) {
        if (option->hasActions()) continue;
        // The options are children of the window layer, which is scaled, so the touch is turned
        // into the layer's coordinates before the test.
        if (!isTouched(option, windowLayer->toLocal(toWorld(touchPoint)))) continue;
        pickedOption = option;
        if (const char* const sound = choiceOf(choiceStep).tapSound) playEffect(sound);
    }
}

// Needs a picked option, as the pointer is used unchecked. A right pick counts at once; a wrong
// one is ignored while it still wobbles, so quick releases do not pile up rotations.
void Phase_6::judgeOption() {
    if (pickedOption->tag() == wantedChoice) {
        acceptOption();
    } else if (!pickedOption->hasActions()) {
        refuseOption();
    }
}

void Phase_6::acceptOption() {
    const Choice& choice = choiceOf(choiceStep);
    if (choice.praise) playEffect(choice.praise);
    pickedOption->run(squeeze(0.2f, 1.2f));
    burstAt(pickedOption->position());
    for (Sprite* const option : options) option->run(delay(0.5f), hide());
    // The sprites stay in the window layer and hide after half a second. Emptying the list and the
    // pick is what stops them from being judged again.
    options.clear();
    pickedOption = nullptr;

    // Food is the last row, so there is no further wish to draw, and choiceOf would throw for the
    // step after it.
    if (choiceStep == foodStep) {
        hintPopup->setVisible(false);
    } else {
        makeWish(static_cast<ChoiceStep>(choiceStep + 1));
    }
    scheduleOnce(choice.next, 0.5f);
    setTouchEnabled(false);
    scheduleOnce(&Phase_6::TouchEnable, 3);
}

void Phase_6::refuseOption() {
    // The lock holds back the spoken voice alone; the tap sound and the wobble come with each
    // refusal. One wobble lasts 0.3 seconds, so a wrong room, with two, ignores releases for 0.6.
    if (!std::exchange(tryAgainLock, true)) {
        playEffect("TRY AGAIN .mp3");
        scheduleOnce(&Phase_6::sound_value, 1);
    }
    playEffect("Tap Wrong Option.mp3");
    pickedOption->run(repeat(choiceOf(choiceStep).wobbles, rotateTo(0.1f, -5), rotateTo(0.1f, 5),
                             rotateTo(0.1f, 0)));
}

}  // namespace sunquill::checkin
