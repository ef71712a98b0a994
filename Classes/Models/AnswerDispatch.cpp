/*
 * Passes each action of a server answer to the stores that registered for it, in one fixed order.
 * An answer is bracketed by willSaveAnswer and didSaveAnswer, with one saveResponse for each
 * action in between. Within the bracket the list of stores is kept, and player loads and screen
 * notices are held back until the end. The token and the server time go straight to the player
 * record, without passing through the stores.
 */
#include "Models/AnswerDispatch.h"

#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Album/StillModelManager.h"
#include "Models/Banner/BannerModelManager.h"
#include "Models/Birthday/BirthdayModelManager.h"
#include "Models/Campaign/CampaignModelManager.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/EntryFlash/EntryFlashModelManager.h"
#include "Models/Friend/FriendListModelManager.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/Message/MessageModelManager.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/ModelListener.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/News/NewsModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/Progress/ProgressModelManager.h"
#include "Models/Ranking/RankingListModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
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
    std::vector<AnswerStore*> all = {
        models->getUserModel(),
        models->getItemModelManager(),
        models->getMailModelManager(),
        models->getPresentModelManager(),
        models->getStillModelManager(),
        models->getAlbumStoryModelManager(),
        models->getGachaDataManager(),
        models->getFriendListModelManager(),
        models->getRankingListModelManager(),
        models->getMessageModelManager(),
        models->getStoryAPIModel(),
        models->getProgressModelManager(),
        models->getInitStoryModel(),
        models->getCharacterDataManager(),
        models->getShopAvatarRankingModelManager(),
        models->getNewcomerModelManager(),
        models->getMiniGameModelManager(),
        models->getCombinedSaleModelManager(),
        models->getLoginBonusModelManager(),
        models->getBannerModelManager(),
        models->getTutorialProgressModel(),
        BirthdayModelManager::getInstance(),
        models->getNewsModelManager(),
        EntryFlashModelManager::getInstance(),
        models->getPeepingModel(),
        models->getCampaignModelManager(),
    };
    // The scenario events' stores are added at the end, so they are served after the managers
    // listed above.
    std::ranges::copy(ScenarioEventModelManager::getInstance()->stores(), std::back_inserter(all));
    return all;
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
    UserModel* player = ModelManager::getInstance()->getUserModel();
    std::vector<AnswerStore*> alone;
    // Outside the bracket answering_ is empty, so the stores are looked up for this one action.
    // They sit in a local that outlives the loop below.
    if (answering_.empty()) alone = stores();
    for (AnswerStore* store : answering_.empty() ? alone : answering_) {
        if (!store->hasSaveKey(action)) continue;
        // Loads are held during an answer, so the player record may lag behind what an earlier
        // store has written. A store that reads the player gets it brought up to date first.
        if (store->readsPlayer()) player->loadIfStale();
        store->save(element);
    }
}

bool AnswerDispatch::admits(const VariantMap& element) {
    const std::string action = getString(element, "action");
    // One refusal from a store that has the action is enough to turn it down. Stores without the
    // action have no say, so an action that nobody stores is admitted.
    return std::ranges::all_of(
        stores(), [&](const AnswerStore* store) { return !store->hasSaveKey(action) || store->admits(element); });
}

void AnswerDispatch::willSaveAnswer() {
    // Looked up once for all of the answer's actions rather than once an action.
    answering_ = stores();
    // Holding starts before the first action is stored, so no screen is told of a half-stored
    // answer.
    ModelListener::holdNotices();
    ModelManager::getInstance()->getUserModel()->holdLoads();
}

void AnswerDispatch::didSaveAnswer() {
    // An empty list is also the sign that no answer is being stored, so a later saveResponse on
    // its own looks the stores up again.
    answering_.clear();
    // The player is read back before the screens hear of it.
    ModelManager::getInstance()->getUserModel()->releaseLoads();
    ModelListener::releaseNotices();
}
