/*
 * Maps a button's sound type to an effect id and plays it; types other than Cancel and Tab get the
 * OK sound.
 */
#include "BaseClasses/Buttons/SEButtonTypeManager.h"

#include "UtilClasses/ProductionManager/SoundManager.h"

void ButtonSound::play(SEButtonType type) {
    const int id = type == SEButtonType::Cancel ? sound::kCancel : type == SEButtonType::Tab ? sound::kTab : sound::kOk;
    SoundManager::getInstance()->playEffect(id);
}
