#pragma once

#include "tools/content/Catalogue.h"

namespace content {

/// Adds the scripts that screenplays stand for (docs/content.md, "Screenplays"), and returns the recipes of the
/// pictures that they show.
std::vector<Source> addScreenplays(Catalogue& catalogue, const std::vector<Source>& screenplays,
                                   const std::vector<Source>& sounds);

}  // namespace content
