#pragma once

#include "tools/content/Catalogue.h"

namespace content {

/// Follows the references of every JSON file in the catalogue, and adds a fault for each broken one.
void check(Catalogue& catalogue);

}  // namespace content
