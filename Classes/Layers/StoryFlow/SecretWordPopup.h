#pragma once

class SecretWordModel;

/// Shows a secret word. Where the word allows it, its picture leads from the ticket end screen to the gacha.
void showSecretWordPopup(const SecretWordModel& word);
