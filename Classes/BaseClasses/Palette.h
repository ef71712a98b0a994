#pragma once

#include "UtilClasses/Prelude.h"

/// The colours of the game's one look, as layouts name them (`brown`, `pink`), for what the code colours itself.
namespace palette {

inline constexpr Color3B kBrown{95, 49, 3};
inline constexpr Color3B kPink{255, 69, 128};

}  // namespace palette
