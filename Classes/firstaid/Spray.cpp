// Bruises, which fade under the spray.

#include "Classes/firstaid/Phase8.h"
#include "Classes/kit/Looks.h"
#include "Classes/kit/SoundAction.h"
#include "engine/particles/ParticleSystem.h"

namespace sunquill::firstaid {
namespace {

// Runs the spray treatment, which leads itself once the can has been dragged onto its arrow. From
// then on three things go side by side: the can sweeps along a fixed path with the particles
// attached, a half-second tick counts up sprayCount and fades both marks in steps, and a
// five-second timer closes the round. The path, the fading steps and the timer are separate
// numbers that have to be kept in step by hand.
struct Sweep {
    Point to;
    float seconds;
};
constexpr std::array<Sweep, 10> kCanPath{{
    {{686, 424}, 0.5f},
    {{686, 322}, 0.4f},
    {{686, 424}, 0.5f},
    {{686, 322}, 0.4f},
    {{621, 509}, 0.4f},
    {{641, 509}, 0.4f},
    {{656, 322}, 0.4f},
    {{686, 322}, 0.5f},
    {{686, 424}, 0.4f},
    {{686, 322}, 0.4f},
}};

struct Fading {
    int count;
    Opacity opacity;
};
// At a tick each half second the marks drop to 150 after 1.5 s, to 75 after 3 s and to nothing
// after 4.5 s. The ten moves of the can add up to 4.3 s, so both end before the round closes at 5
// s.
constexpr std::array<Fading, 3> kFading{{{3, 150}, {6, 75}, {9, 0}}};

constexpr std::array kPraise{"THAT MUST BE HURTING .mp3", "HAVE TO BE CAREFUL .mp3",
                             "THIS WILL HELP YOU .mp3", "GET WELL SOON .mp3",
                             "YOU FEEL GOOD AFTER THAT .mp3"};

constexpr Point kNozzle{18, 107};  // in the can's own coordinates

Action sweepOverPatient() {
    std::vector<Action> moves;
    moves.reserve(kCanPath.size());
    for (const auto& [to, seconds] : kCanPath) moves.push_back(moveTo(seconds, to));
    return sequence(std::move(moves));
}

}  // namespace

void Phase8::addBruiseMarks() {
    sprayFaceMark = addMark("phase3_spray_injury_face.png", "Lips", {0, 10}, Follows::scaleAndTurn);
    sprayBodyMark = addMark("phase3_spray_injury_body.png", "Body",
                            isBoy() ? Point{0, 120} : Point{10, 100}, Follows::scale);
    sprayBodyMark->setScale(2);  // until the first frame, when it takes the bone's
}

void Phase8::addSprayArrow() { sprayArrow = addJumpingArrow({626, 433}); }

void Phase8::dragSpray() {
    Sprite* const can = secondTool.sprite;
    can->setPosition(touchPoint + kAboveFinger);
    if (!meets(can, Rect::around(sprayArrow->position(), sprayArrow->size()))) return;

    // This clears the tool's held flag, so dragTool stops calling in here and the sounds and
    // timers below start once for the round.
    reachInjury(secondTool, sprayArrow);
    run(repeat(10, SoundAction::create("Spray.mp3", 0.5f)));
    spray_particl_work();
    can->run(sweepOverPatient());
    scheduleOnce(&Phase8::spay_work_done_tols, 5);
    schedule(&Phase8::spray_injury_romve, 0.5f);
}

void Phase8::spray_particl_work() {
    sprayParticle = addParticles(secondTool.sprite, "GunSparyParticle.plist", kNozzle);
    sprayParticle->setRotation(-55);  // down at the bruises, and never up into the eyes
}

void Phase8::spray_injury_romve() {
    ++sprayCount;
    for (const auto [count, opacity] : kFading) {
        // An exact match means that ticks after the ninth change nothing and do not repeat the
        // praise.
        if (count != sprayCount) continue;
        sprayFaceMark->setOpacity(opacity);
        sprayBodyMark->setOpacity(opacity);
    }
    if (sprayCount == kFading.back().count) sound_apprecation_vocal();
}

void Phase8::sound_apprecation_vocal() { playRandomPraise(kPraise); }

void Phase8::spay_work_done_tols() {
    tools_complt_particl({603, 429});
    completeRound(secondTool);
    park(sprayParticle);
}

}  // namespace sunquill::firstaid
