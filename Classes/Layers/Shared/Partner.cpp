/*
 * Takes the character ID from the user model and looks its name up, with an empty string standing
 * in for no match.
 */
#include "Layers/Shared/Partner.h"

#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"

std::string getPartnerName() {
    ModelManager* models = ModelManager::getInstance();
    const CharacterModel* partner =
        models->getCharacterDataManager()->getCharacterModelByCharacterID(models->getUserModel()->getCharaId());
    return partner ? partner->getCharaName() : "";
}
