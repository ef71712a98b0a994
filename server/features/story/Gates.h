#pragma once

#include "server/features/story/Path.h"

namespace server {

/// Whether the player has the affection or elegance that the current mission asks for, if it asks for any.
bool meetsRequirement(Call& call, const Path& path);

/// Checks a "completeMission" request against the current mission and records what the player chose in it. Returns
/// the mission's own keys of the answer.
Json passGate(Call& call, Path& path);

}  // namespace server
