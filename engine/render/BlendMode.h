#pragma once

#include <cstdint>

namespace engine {

/// How a picture combines with what lies under it.
enum class BlendMode : std::uint8_t { Normal, Add, Multiply };

}  // namespace engine
