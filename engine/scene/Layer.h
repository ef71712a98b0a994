#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the screen. It is placed by its bottom left corner, and scales and rotates about its middle.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

}  // namespace engine
