#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of what the director shows, the size of the screen.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
