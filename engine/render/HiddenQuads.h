#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Leaves out of each frame's list the quads that later ones hide (`Damage::findHidden`). It remembers the last list
/// it was given, so that a frame like the last, as on a still screen, costs only a comparison.
class HiddenQuads {
public:
    void dropFrom(DrawList& list, float pixelScale);

private:
    DrawList last_;
    float pixelScale_ = 0;
    std::vector<std::size_t> hidden_;
};

}  // namespace engine
