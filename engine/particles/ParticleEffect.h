#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// What a particle file says. docs/formats.md explains each key.
struct ParticleEffect {
    // No emitter ever holds more, whatever its file asks for.
    static constexpr int kMostParticles = 1000;

    // Each particle draws its own value between the two.
    struct Range {
        float from = 0;
        float to = 0;
    };

    // Values spread evenly over a particle's life; never empty.
    struct Curve {
        std::vector<float> values{1};

        float at(float progress) const;
    };

    struct Emitter {
        std::string picture;

        // When particles are born
        float delay = 0;
        float duration = 0;  // 0: until the system is stopped
        float burst = 0;
        float rate = 0;
        float spacing = 0;  // 0: moving the system gives none

        // Where, and how they fly
        Point offset;
        Point area;
        Range radius;
        Range direction{0, 360};
        Range speed;
        float drag = 0;
        float gravity = 0;
        float sway = 0;

        // How they look
        Range life{1, 1};
        Range size{32, 32};
        Curve scale;
        Curve opacity;
        Range rotation;
        Range spin;
        Range tumble;
        bool alongPath = false;
    };

    bool trail = false;
    std::vector<Emitter> emitters;
};

// Reads each particle file once.
class ParticleEffectCache {
public:
    // A file that is missing or damaged is reported, and gives an effect without emitters.
    std::shared_ptr<const ParticleEffect> get(std::string_view file);

private:
    std::map<std::string, std::shared_ptr<const ParticleEffect>, std::less<>> effects_;
};

}  // namespace engine
