#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"

namespace engine {

// Plays a particle file, from its first frame on stage. The particles move, turn and scale with
// the node, unless the file makes them a trail. While the system is hidden, at scale 0 or parked
// far off the screen, its time runs but nothing is born. Once finished it costs no time and holds
// no particle memory, so it may be left in the scene. The node's colour tints the particles.
class ParticleSystem : public Node {
public:
    // Never null: a file that is missing or damaged is reported, and gives a finished system.
    static ParticleSystem* create(std::string_view file) { return make<ParticleSystem>(file); }
    explicit ParticleSystem(std::string_view file);

    // Emits again from the beginning. Living particles fly on, so a trail may be restarted at
    // every move of a finger.
    void restart();
    // Emits no more. Living particles fly on.
    void stop();

    bool isEmitting() const;
    bool isFinished() const { return emitters_.empty(); }
    std::size_t particleCount() const;

    void update(float seconds) override;

protected:
    void draw(DrawList& list, const Transform& world) override;

private:
    bool couldBeSeen() const;
    std::optional<ParticleEmitter::Path> followNode();
    void finishIfSpent();

    std::shared_ptr<const ParticleEffect> effect_;
    std::vector<ParticleEmitter> emitters_;
    std::optional<Point> trailEnd_;  // where the trail has got to, while it is unbroken
};

}  // namespace engine
