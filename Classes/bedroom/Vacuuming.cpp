// The third step: the vacuum is moved over two patches of sand until they are gone.

#include "Classes/bedroom/phase2_bad_room_view.h"
#include "engine/particles/ParticleSystem.h"

namespace sunquill::bedroom {
namespace {

constexpr Point kNozzle{70, 10};  // from the finger

// Row n describes vacuumDustSpots[n]: vacuumSpot uses one index for both.
struct PatchFacts {
    Point position;
    float scale;
    Point arrow, burst;
    std::array<Stain::Fade, 4> fades;
};

// clang-format off
constexpr std::array<PatchFacts, 2> kPatches{{
    // position  scale arrow       burst       fades
    {{535, 213}, 1,    {330, 200}, {348, 183}, {{{35, 200}, {45, 150}, {55, 50}, {65, 0}}}},
    {{657, 211}, 0.5f, {676, 212}, {639, 171}, {{{25, 200}, {35, 150}, {45, 50}, {55, 0}}}},
}};
// clang-format on
constexpr std::size_t kLargePatch = 0;
constexpr std::size_t kSmallPatch = 1;

}  // namespace

void phase2_bad_room_view::addVacuuming() {
    for (std::size_t index = 0; const PatchFacts& patch : kPatches) {
        vacuumDustSpots[index++] = {
            addSprite(this, "phase2_tool03-dust.png", patch.position, {.scale = patch.scale}),
            addArrow(patch.arrow)};
    }
    constexpr Point kStart{-647, 489};
    // Two pictures stand for one tool: this one starts hidden and is carried while held,
    // vacuumSprite is shown the rest of the time. Both must make the same entrance, because
    // pickUpVacuum tests the touch against the hidden one.
    vacuumInUseSprite =
        addSprite(this, "phase2_tool-used.png", kStart, {.z = 25, .visible = false});
    vacuumSprite = addSprite(this, "phase2_tool-hand.png", kStart, {.z = 25});
    vacuumPoint = addHitBox(this, kStart, 0.5f);
}

void phase2_bad_room_view::work_third_tools() {
    callRoomBoy();
    vacuumInUseSprite->run(moveTo(0.5f, kToolHome));
    vacuumSprite->run(moveTo(0.5f, kToolHome));
    scheduleOnce(&Bedroom::start_tools_hint_fist, 0.5f);
}

void phase2_bad_room_view::pickUpVacuum() {
    if (allDone(vacuumDustSpots) || !isTouched(vacuumInUseSprite, touchPoint)) return;
    setVacuumHeld(true);
    hint_show_tools3();
    playEffect("tap button.mp3");
}

void phase2_bad_room_view::dragVacuum() {
    if (!vacuumHeld) return;
    carry(vacuumInUseSprite, kAboveFinger);
    scheduleOnce(&Bedroom::and_work_hand_hint, 0.1f);
    vacuumPoint->setPosition(touchPoint + kNozzle);
    dryer_partcil(vacuumPoint->position());
    // vacuumSpot lets go of the vacuum when the last patch is clean; the test of vacuumHeld then
    // ends the loop, so nothing more is rubbed in this move.
    for (std::size_t index = 0; index < vacuumDustSpots.size() && vacuumHeld; ++index) {
        if (meets(vacuumPoint, vacuumDustSpots[index].sprite)) vacuumSpot(index);
    }
}

void phase2_bad_room_view::releaseVacuum() {
    // Already false if the last patch was finished during this drag, so the hint hand is not
    // called back.
    if (!vacuumHeld) return;
    putVacuumBack();
    restartLatestPuff();
    scheduleOnce(&Bedroom::start_tools_hint_fist, 0.1f);
}

void phase2_bad_room_view::vacuumSpot(std::size_t index) {
    glance("Lookaround_Down");
    if (index == kLargePatch) hint_hind_tools3();
    // The count starts at 1 and goes up before the lookup, so the large patch takes opacity 200 on
    // rub 34 and is clean at count 65, on rub 64. Later rubs match no step and return here, so a
    // patch is finished only once.
    if (!vacuumDustSpots[index].rub(kPatches[index].fades)) return;
    prtical_done_event(kPatches[index].burst);
    // Set for either patch; work_complet_tools3 goes on only if both are clean by then.
    scheduleOnce(&Bedroom::work_complet_tools3, 1);
    if (!allDone(vacuumDustSpots)) return;

    playEffect("AW NEED TO DO DUSTING .mp3");
    putVacuumBack();
    // Heard only when the small patch is the last. work_complet_tools3 brings on the next step
    // after 1 + 2 seconds, so the praise falls together with it.
    if (index == kSmallPatch) scheduleOnce(&Bedroom::tools_fist_sound2, 3);
}

void phase2_bad_room_view::setVacuumHeld(bool held) {
    vacuumHeld = held;
    vacuumInUseSprite->setVisible(held);
    vacuumSprite->setVisible(!held);
}

void phase2_bad_room_view::putVacuumBack() {
    setVacuumHeld(false);
    settingPanel->ShowSettingPanel();
    hint_hind_tools3();
    vacuumInUseSprite->setPosition(kToolHome);
}

void phase2_bad_room_view::dryer_partcil(Point point) {
    // The newest puff goes last, where restartLatestPuff looks for it.
    dryerBursts.push_back(
        addParticles(this, "Dryer_Update.plist", point, {.z = 50, .scale = 0.5f}));
    scheduleOnce(&Bedroom::removeSettledPuffs, 0.5f);
    playRubSound("vaccume cleaner.mp3");
}

// There is none if the vacuum has not moved yet, or its dust has settled.
void phase2_bad_room_view::restartLatestPuff() {
    if (!dryerBursts.empty()) dryerBursts.back()->restart();
}

// Every move makes a puff: left in the scene, thousands would be walked past in each frame.
void phase2_bad_room_view::removeSettledPuffs() {
    std::erase_if(dryerBursts, [](ParticleSystem* puff) {
        if (puff->isFinished()) puff->removeFromParent();
        return puff->isFinished();
    });
    // The timer renews itself while puffs are left, and rests once the list is empty until
    // dryer_partcil sets it again.
    if (!dryerBursts.empty()) scheduleOnce(&Bedroom::removeSettledPuffs, 0.5f);
}

void phase2_bad_room_view::work_complet_tools3() {
    if (!allDone(vacuumDustSpots)) return;
    constexpr Point kGone{-11147, 422};
    dismissRoomBoy();
    vacuumInUseSprite->run(moveTo(0.5f, kGone));
    vacuumSprite->run(moveTo(0.5f, kGone));
    scheduleOnce(&Bedroom::forth_tools_start, 2);
}

}  // namespace sunquill::bedroom
