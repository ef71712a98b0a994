#pragma once

#include "tools/content/Catalogue.h"
#include "tools/content/ComposedPaths.h"

namespace content {

/// Follows what the game's code below `code` names: every path that it writes exists in the catalogue, every path
/// that it composes is in the table of composed paths and matches what the catalogue makes, the ids that it names are
/// in their catalogues, a part that a function looks up is in the layout that it loads, and no part is looked up by a
/// bare number.
void checkCode(Catalogue& catalogue, const fs::path& code, const std::vector<ComposedPath>& composed = kComposedPaths,
               const std::vector<CatalogueIds>& ids = kCatalogueIds);

}  // namespace content
