#include "Models/AnswerDispatch.h"

#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Album/StillModelManager.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/Progress/ProgressModelManager.h"
#include "Models/Shop/ShopAvatarRankingModelManager.h"
#include "Models/Story/InitStoryModel.h"
#include "Models/Story/PeepingModel.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/Tutorial/TutorialProgressModel.h"
#include "Models/User/UserModel.h"

std::vector<AnswerStore*> AnswerDispatch::stores() {
    ModelManager* models = ModelManager::getInstance();
    // Order matters where two store one action: the player comes first, and the newcomer missions come after the gacha
    // and the story but before the mini game.
    return {
        models->getUserModel(),
        models->getItemModelManager(),
        models->getMailModelManager(),
        models->getPresentModelManager(),
        models->getStillModelManager(),
        models->getAlbumStoryModelManager(),
        models->getStoryAPIModel(),
        models->getProgressModelManager(),
        models->getInitStoryModel(),
        models->getCharacterDataManager(),
        models->getShopAvatarRankingModelManager(),
        models->getTutorialProgressModel(),
        models->getPeepingModel(),
    };
}

std::string AnswerDispatch::getToken() {
    return ModelManager::getInstance()->getUserModel()->getToken();
}

void AnswerDispatch::setToken(const std::string& token) {
    ModelManager::getInstance()->getUserModel()->setToken(token);
}

void AnswerDispatch::setServerTime(int time) {
    ModelManager::getInstance()->getUserModel()->setServerTime(time);
}

void AnswerDispatch::saveResponse(const VariantMap& element) {
    const std::string action = getString(element, "action");
    for (AnswerStore* store : stores()) {
        if (store->hasSaveKey(action)) store->save(element);
    }
}
