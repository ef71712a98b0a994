#pragma once

#include <span>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// Fills `image` from the bytes of a picture file. Returns what is wrong with them; empty on success.
std::string decodeImage(std::span<const std::uint8_t> data, Image& image);

}  // namespace engine
