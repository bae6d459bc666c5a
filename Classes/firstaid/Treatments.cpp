// The nine treatments, and which two of them a patient needs.

#include "Classes/firstaid/Phase8.h"

namespace sunquill::firstaid {

// Chooses the patient's two injuries and turns each into a table row of pictures, voices and
// method pointers. ran_no_pass draws the pair, adjusts it to the fixed combinations and stores a
// pointer to each row in firstTool and secondTool. The shared tool code then calls the steps
// through those pointers, so a new treatment needs a row here and no branch there. The rows are
// matched to the enumerators by position alone.
const Phase8::Treatment& Phase8::treatmentOf(FirstInjury injury) {
    // Static storage keeps the rows alive after the return, which the pointers kept in the tools
    // depend on.
    static constexpr std::array<Treatment, 4> kTreatments{{
        {.toolPicture = "phase3_ice_bag.png",
         .addMarks = &Phase8::addBumpMark,
         .addTargets = &Phase8::addBumpTarget,
         .addHints = &Phase8::addBumpArrow,
         .pickUp = &Phase8::pickUpIceBag,
         .drag = &Phase8::dragIceBag,
         .release = &Phase8::releaseIceBag},
        {.toolPicture = "phase3_syringe_panel.png",
         .addMarks = &Phase8::addSyringeMark,
         .addProps = &Phase8::addSyringeProps,
         .addTargets = &Phase8::addSyringeTarget,
         .addHints = &Phase8::addSyringeHints,
         .pickUp = &Phase8::pickUpSyringe,
         .drag = &Phase8::dragSyringe,
         .release = &Phase8::releaseSyringe},
        {.toolPicture = "phase3_tweezers.png",
         .addMarks = &Phase8::addThornMarks,
         .addProps = &Phase8::addTweezersProps,
         .addTargets = &Phase8::addThornTargets,
         .addHints = &Phase8::addThornArrows,
         .pickUp = &Phase8::tweezer_hint_show,
         .drag = &Phase8::dragTweezers,
         .release = &Phase8::releaseTweezers},
        {.toolPicture = "phase3_panel_hammer.png",
         .addMarks = &Phase8::addJarMark,
         .addProps = &Phase8::addHammerProps,
         .addTargets = &Phase8::addJarTarget,
         .addHints = &Phase8::addJarArrow,
         .pickUp = &Phase8::pickUpHammer,
         .drag = &Phase8::dragHammer,
         .release = &Phase8::releaseHammer},
    }};
    // The enumerators count from 1, so injury 1 takes row 0 and injury 4 takes row 3. A value of 0
    // would wrap round to a huge index, and the lookup has no check.
    return kTreatments[static_cast<std::size_t>(injury) - 1];
}

const Phase8::Treatment& Phase8::treatmentOf(SecondInjury injury) {
    // The X-ray and the bandage have no drag or release, so lifting the finger neither puts their
    // tool back nor frees toolState. For the X-ray it is dragCast that completes the round.
    static constexpr std::array<Treatment, 5> kTreatments{{
        {.toolPicture = "phase3_oxygen_bottle_panel.png",
         .voice = "AW YOU NEED OXYGEN .mp3",
         .addMarks = &Phase8::addOxygenMark,
         .addProps = &Phase8::addOxygenProps,
         .addTargets = &Phase8::addMaskTargets,
         .addHints = &Phase8::addMaskArrow,
         .pickUp = &Phase8::pickUpOxygen,
         .drag = &Phase8::dragOxygen,
         .release = &Phase8::releaseOxygen},
        {.toolPicture = "phase3_spoon_full.png",
         .voice = "TIME TO TAKE THE MEDICINE .mp3",
         .addProps = &Phase8::addSyrupProps,
         .addTargets = &Phase8::addMouthTarget,
         .addHints = &Phase8::addSpoonArrow,
         .pickUp = &Phase8::pickUpSpoon,
         .drag = &Phase8::dragSpoon,
         .release = &Phase8::releaseSpoon},
        {.toolPicture = "phase3_spray01.png",
         .voice = "YOU NEED SPRAY FOR THE BRUSES .mp3",
         .addMarks = &Phase8::addBruiseMarks,
         .addHints = &Phase8::addSprayArrow,
         .pickUp = &Phase8::pickUpSpray,
         .drag = &Phase8::dragSpray,
         .release = &Phase8::releaseSpray},
        {.toolPicture = "phase3_xray_panel.png",
         .voice = "X-RAY TIME .mp3",
         .addMarks = &Phase8::addCastMark,
         .addProps = &Phase8::addXrayProps,
         .addTargets = &Phase8::addFractureTarget,
         .addHints = &Phase8::addCastArrow,
         .pickUp = &Phase8::pickUpScanner},
        {.toolPicture = "phase3_bandage_roll.png",
         .addMarks = &Phase8::addCutMarks,
         .addProps = &Phase8::addBandageProps,
         .pickUp = &Phase8::startBandage},
    }};
    return kTreatments[static_cast<std::size_t>(injury) - 1];
}

// The blood test always comes with the cut, the thorns with the syrup, the fracture with the bump.
void Phase8::ran_no_pass() {
    fist_tools = static_cast<FirstInjury>(randomBelow(4) + 1);
    if (fist_tools == FirstInjury::bloodTest) {
        second_tools = SecondInjury::cut;
    } else if (fist_tools == FirstInjury::thorns) {
        second_tools = SecondInjury::syrup;
    } else {
        // Only the two first injuries not named above get here, and the second is then open, cut
        // and syrup included. With even draws, cut and syrup each come up 35 times in 100 (25 from
        // their fixed partner and 10 from here), and the other three 10 times each.
        second_tools = static_cast<SecondInjury>(randomBelow(5) + 1);
    }
    // The draw above can pair a fracture with either of two first injuries, so the first one is
    // overruled here. This must stay ahead of the lookups below, or firstTool would keep the row
    // of the injury that was dropped.
    if (second_tools == SecondInjury::fracture) fist_tools = FirstInjury::bump;

    firstTool.treatment = &treatmentOf(fist_tools);
    secondTool.treatment = &treatmentOf(second_tools);
}

}  // namespace sunquill::firstaid
