#pragma once

#include "Classes/kit/Engine.h"

namespace sunquill {

// The layer of the bursts that celebrate a finished task or level.
class ParticleSetup : public Layer {
public:
    static ParticleSetup* create() { return make<ParticleSetup>(); }

    // Asks for a small burst at the point, or the level's large one at the screen's centre. Asked
    // again meanwhile, there is one burst: at the first time, of the latest kind and point.
    void ResetParticle(bool phaseComplete, Point point, float wait);

private:
    void ResetTimer();  // fires the burst

    bool burstIsPhaseComplete = false;
    Point burstPoint;
};

}  // namespace sunquill
