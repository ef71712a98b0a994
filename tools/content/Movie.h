#pragma once

#include "tools/content/Catalogue.h"

namespace content {

/// Each line, "PATH SECONDS PICTURE...", is a movie that drifts over the pictures and fades from one into the next.
void addMovies(Catalogue& catalogue, const Source& source);

}  // namespace content
