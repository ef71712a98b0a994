#pragma once

#include "Models/EntryFlash/EntryFlashModelManager.h"

/// Plays the story that the server has put at one place of the game, such as a sale or a gacha: the flash of `type`
/// for `location`, while its period lasts. The flash is marked read first; when the server cannot be told so, nothing
/// plays and no dialog shows. Nothing happens once `owner` is gone.
void playPlacedEntryFlash(const Ref* owner, EntryFlashModelManager::EntryFlashType type, int location);
