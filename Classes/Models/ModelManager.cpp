/*
 * Keeps the one registry through which the feature managers are reached, and sets up the API
 * database they read. The first `getInstance` builds the registry, loads the user model and hands
 * the answer dispatch to the API client. The getters at the end go through `held`, so a manager
 * comes into being when it is first asked for. The database functions are static and work without
 * a registry.
 */
#include "Models/ModelManager.h"

#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Album/StillModelManager.h"
#include "Models/AnswerDispatch.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/Avatar/AvatarAPIModel.h"
#include "Models/Banner/BannerModelManager.h"
#include "Models/Campaign/CampaignModelManager.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/Device/DeviceModelManager.h"
#include "Models/Friend/FriendListModelManager.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/Message/MessageModelManager.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/Model.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/News/NewsModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/Progress/ProgressModelManager.h"
#include "Models/Ranking/RankingListModelManager.h"
#include "Models/Review/ReviewReminderManager.h"
#include "Models/SecretWord/SecretWordModelManager.h"
#include "Models/Shop/ShopAvatarRankingModelManager.h"
#include "Models/Story/InitStoryModel.h"
#include "Models/Story/PeepingModel.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/Tutorial/TutorialModelManager.h"
#include "Models/Tutorial/TutorialProgressModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/Network/KRTHttpClientApi.h"

namespace {
ModelManager* instance = nullptr;
// Has static storage and is no part of the registry, so the address given to the API client stays
// valid after `destroyInstance`.
AnswerDispatch dispatch;
}  // namespace

ModelManager* ModelManager::getInstance() {
    if (!instance) {
        instance = new ModelManager;
        // `instance` is already set here, so a model that calls `getInstance` while it is being
        // made gets this registry instead of starting a second one.
        instance->getUserModel();
        KRTHttpClientApi::setAnswerStore(&dispatch);
    }
    return instance;
}

void ModelManager::destroyInstance() {
    // Deleting null does nothing, so a repeated call is harmless. The next `getInstance` builds a
    // new registry with no managers in it.
    delete std::exchange(instance, nullptr);
}

void ModelManager::createTable() {
    Model::createTable();
}

void ModelManager::initTable() {
    DBHelper::createAfresh(Model::kDatabase, createTable);
    Table::databaseReplaced(Model::kDatabase);
}

void ModelManager::prepareInitTable() {
    DBHelper::prepareAfresh(Model::kDatabase, createTable);
}

// `HOLDS(UserModel)` defines `UserModel* ModelManager::getUserModel()`, which returns
// `held<UserModel>()`. The class must be complete here, because `held` constructs it and casts
// down from `Ref`; the header only declares it forward.
#define HOLDS(Class)                    \
    Class* ModelManager::get##Class() { \
        return held<Class>();           \
    }

HOLDS(AlbumStoryModelManager)
HOLDS(AppealImageModelManager)
HOLDS(AvatarAPIModel)
HOLDS(BannerModelManager)
HOLDS(CampaignModelManager)
HOLDS(CharacterDataManager)
HOLDS(CombinedSaleModelManager)
HOLDS(DeviceModelManager)
HOLDS(FriendListModelManager)
HOLDS(GachaDataManager)
HOLDS(InitStoryModel)
HOLDS(ItemModelManager)
HOLDS(LoginBonusModelManager)
HOLDS(MailModelManager)
HOLDS(MessageModelManager)
HOLDS(MiniGameModelManager)
HOLDS(MissionModelManager)
HOLDS(NewcomerModelManager)
HOLDS(NewsModelManager)
HOLDS(PeepingModel)
HOLDS(PresentModelManager)
HOLDS(ProgressModelManager)
HOLDS(ReviewReminderManager)
HOLDS(RankingListModelManager)
HOLDS(SecretWordModelManager)
HOLDS(ShopAvatarRankingModelManager)
HOLDS(StillModelManager)
HOLDS(StoryAPIModel)
HOLDS(TutorialModelManager)
HOLDS(TutorialProgressModel)
HOLDS(UserModel)
