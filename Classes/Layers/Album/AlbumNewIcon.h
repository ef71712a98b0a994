#pragma once

/// The "new" mark that the album hangs on a still or a story that the player has not seen yet, and finds again by
/// this tag to take it off.
namespace album {

inline constexpr int kNewIconTag = 0;

}  // namespace album
