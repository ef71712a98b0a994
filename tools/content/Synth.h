#pragma once

#include <string>

#include "tools/content/Expression.h"

namespace content {

/// A WAV file of a score (docs/content.md, "Sounds"). Music is made to loop without a seam. Throws on a faulty score.
std::string synthesise(const Variables& score, bool loops);

}  // namespace content
