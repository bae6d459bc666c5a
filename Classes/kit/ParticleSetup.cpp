#include "Classes/kit/ParticleSetup.h"

#include "Classes/kit/Nodes.h"

namespace sunquill {

void ParticleSetup::ResetParticle(bool phaseComplete, Point point, float wait) {
    burstIsPhaseComplete = phaseComplete;
    burstPoint = point;
    scheduleOnce(&ParticleSetup::ResetTimer, wait);
}

void ParticleSetup::ResetTimer() {
    if (burstIsPhaseComplete) {
        stopAllEffects();
        playEffect("PARTICLE 1.mp3");
        addParticles(this, "PhaseCompleteParticle.plist", kWindowCentre, {.z = 100000});
    } else {
        playEffect("PARTICLE.mp3");
        addParticles(this, "ToolCompleteParticle.plist", burstPoint, {.z = 10000});
    }
}

}  // namespace sunquill
