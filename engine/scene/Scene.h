#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    Scene() { coverWindow(); }
};

}  // namespace engine
