#pragma once

#include "UtilClasses/Prelude.h"

/// The requests of the queen training, spelt here once; `MiniGameModelManager` reads their answers.
namespace requests {

/// A training against the rival whose friend code is `rivalCode`.
Variant setMinigame(const std::string& rivalCode);
/// The answer to the queen challenge's offer.
Variant minigameChallenge(bool isAccepted);

}  // namespace requests
