#pragma once

#include "UtilClasses/Prelude.h"

/// The requests of the letterbox, spelt here once; `MailModelManager` reads their answers.
namespace requests {

/// The player's letters: "letter" with the one "letter_type" that the game asks for.
Variant letters();
/// That the player has opened the letter `userLetterId`.
Variant readLetter(int userLetterId);
/// The present that the letter `userLetterId` brings.
Variant letterPresent(int userLetterId);

}  // namespace requests
