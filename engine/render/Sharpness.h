#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// The pictures of a frame that were made for a screen of fewer pixels to the point and are drawn enlarged, at least
/// half as large again each way, so that they look soft: a picture of the ordinary set on a denser screen, or a label
/// rasterised too small. What a picture made for the screen stretches on purpose, such as the middle of a frame, does
/// not count. By the key that each texture was cached under; "" for one that has none.
std::vector<std::string> findScaledUpPictures(const DrawList& list, float pixelScale);

}  // namespace engine
