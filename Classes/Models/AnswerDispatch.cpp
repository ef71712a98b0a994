#include "Models/AnswerDispatch.h"

#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Shop/ShopAvatarRankingModelManager.h"
#include "Models/User/UserModel.h"

std::vector<AnswerStore*> AnswerDispatch::stores() {
    ModelManager* models = ModelManager::getInstance();
    // Order matters where two store one action: the player comes first, and the newcomer missions come after the gacha
    // and the story but before the mini game.
    return {
        models->getUserModel(),
        models->getItemModelManager(),
        models->getShopAvatarRankingModelManager(),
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
