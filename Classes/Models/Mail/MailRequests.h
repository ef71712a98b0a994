#pragma once

#include "UtilClasses/Prelude.h"

/// The requests of the letterbox, spelt here once; `MailModelManager` reads their answers.
namespace requests {

/// The player's letters: "letter" with the one "letter_type" that the game asks for.
Variant letters();

}  // namespace requests
