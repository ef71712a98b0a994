#pragma once

#include "UtilClasses/Prelude.h"

/// Which ticket outside the main story "peeping" asks for: its "story_type".
enum class PeepingType { Preview = 0, PartnerChange = 1, AfterChoice = 2 };

/// The requests of the story, spelt here once; `PeepingModel` reads the answer to "peeping".
namespace requests {

/// The ticket of that kind with the character `charaId`.
Variant peeping(int charaId, PeepingType type);

}  // namespace requests
