#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what the director shows, the size of the screen.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    Scene();
};

}  // namespace engine
