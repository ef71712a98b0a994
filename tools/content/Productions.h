#pragma once

#include "tools/content/Catalogue.h"

/// The sounds, effects and particles, each with the catalogue file in which the game looks them up by id.
namespace content {

void addSounds(Catalogue& catalogue, const std::vector<Source>& sources);
void addEffects(Catalogue& catalogue, const std::vector<Source>& sources, const std::vector<Source>& styles);
void addParticles(Catalogue& catalogue, const std::vector<Source>& sources);

}  // namespace content
