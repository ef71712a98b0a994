/*
 * Passes each call on to a singleton and keeps nothing itself, so a pointer is looked up anew each
 * time. The player's shortcuts go through `user`.
 */
#include "Models/Stores.h"

#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/User/UserModel.h"

namespace stores {

UserModel* user() {
    return ModelManager::getInstance()->getUserModel();
}

bool isTutorialFinished() {
    // Dereferences the player's record at once, as `gold` does, so both need that record to exist.
    return user()->getIsTutorialFinished();
}

int gold() {
    return user()->getGold();
}

AvatarAPIModel* avatars() {
    return ModelManager::getInstance()->getAvatarAPIModel();
}

CombinedSaleModelManager* combinedSales() {
    return ModelManager::getInstance()->getCombinedSaleModelManager();
}

GachaDataManager* gachas() {
    return ModelManager::getInstance()->getGachaDataManager();
}

ItemModelManager* items() {
    return ModelManager::getInstance()->getItemModelManager();
}

MessageModelManager* messages() {
    return ModelManager::getInstance()->getMessageModelManager();
}

MiniGameModelManager* miniGames() {
    return ModelManager::getInstance()->getMiniGameModelManager();
}

ScenarioEventModelManager* scenarioEvents() {
    // This manager is its own singleton; the other stores are reached through `ModelManager`.
    return ScenarioEventModelManager::getInstance();
}

StoryAPIModel* story() {
    return ModelManager::getInstance()->getStoryAPIModel();
}

}  // namespace stores
