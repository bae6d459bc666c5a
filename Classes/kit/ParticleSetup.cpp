/*
 * Stores the wanted burst and leaves it to a one-shot timer, which reads kind and point only when
 * it fires.
 */
#include "Classes/kit/ParticleSetup.h"

#include "Classes/kit/Bursts.h"

namespace sunquill {

void ParticleSetup::ResetParticle(bool phaseComplete, Point point, float wait) {
    burstIsPhaseComplete = phaseComplete;
    burstPoint = point;
    scheduleOnce(&ParticleSetup::ResetTimer, wait);
}

void ParticleSetup::ResetTimer() {
    if (burstIsPhaseComplete) {
        // A finished level stops the sound effects before its burst is added.
        stopAllEffects();
        addLevelBurst(this, kWindowCentre, 100000);
    } else {
        addBurst(this, kTaskBurst, burstPoint, kFrontZ);
    }
}

}  // namespace sunquill
