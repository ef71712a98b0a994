#pragma once

#include <map>
#include <typeindex>

#include "UtilClasses/Prelude.h"

class AlbumStoryModelManager;
class AppealImageModelManager;
class AvatarAPIModel;
class BannerModelManager;
class CampaignModelManager;
class CharacterDataManager;
class CombinedSaleModelManager;
class DeviceModelManager;
class FriendListModelManager;
class GachaDataManager;
class InitStoryModel;
class ItemModelManager;
class LoginBonusModelManager;
class MailModelManager;
class MessageModelManager;
class MiniGameModelManager;
class MissionModelManager;
class NewcomerModelManager;
class NewsModelManager;
class PeepingModel;
class PresentModelManager;
class ProgressModelManager;
class RankingListModelManager;
class ReviewReminderManager;
class SecretWordModelManager;
class ShopAvatarRankingModelManager;
class StillModelManager;
class StoryAPIModel;
class TutorialModelManager;
class TutorialProgressModel;
class UserModel;

/// The registry through which every screen reaches the features' data. It makes one object of each class when that is
/// first asked for, and keeps it for the life of the process. Main thread only.
class ModelManager {
public:
    /// The first call loads the player record, and connects the API client to the models.
    static ModelManager* getInstance();
    /// Lets go of everything held, as the end of the process would.
    static void destroyInstance();

    /// The API database: `createTable` adds what it lacks, `initTable` starts it afresh. Neither touches the managers.
    static void createTable();
    static void initTable();
    /// Makes ahead what `initTable` writes.
    static void prepareInitTable();

    UserModel* getUserModel();
    ItemModelManager* getItemModelManager();
    CharacterDataManager* getCharacterDataManager();
    MailModelManager* getMailModelManager();
    PresentModelManager* getPresentModelManager();
    StillModelManager* getStillModelManager();
    FriendListModelManager* getFriendListModelManager();
    AlbumStoryModelManager* getAlbumStoryModelManager();
    GachaDataManager* getGachaDataManager();
    RankingListModelManager* getRankingListModelManager();
    MessageModelManager* getMessageModelManager();
    MissionModelManager* getMissionModelManager();
    AvatarAPIModel* getAvatarAPIModel();
    ProgressModelManager* getProgressModelManager();
    InitStoryModel* getInitStoryModel();
    BannerModelManager* getBannerModelManager();
    ShopAvatarRankingModelManager* getShopAvatarRankingModelManager();
    DeviceModelManager* getDeviceModelManager();
    TutorialProgressModel* getTutorialProgressModel();
    StoryAPIModel* getStoryAPIModel();
    AppealImageModelManager* getAppealImageModelManager();
    TutorialModelManager* getTutorialModelManager();
    NewcomerModelManager* getNewcomerModelManager();
    MiniGameModelManager* getMiniGameModelManager();
    CombinedSaleModelManager* getCombinedSaleModelManager();
    SecretWordModelManager* getSecretWordModelManager();
    LoginBonusModelManager* getLoginBonusModelManager();
    NewsModelManager* getNewsModelManager();
    CampaignModelManager* getCampaignModelManager();
    PeepingModel* getPeepingModel();
    ReviewReminderManager* getReviewReminderManager();

    /// The one `T`. Stores with a `getInstance` of their own are kept here too.
    template <class T>
    T* held() {
        RefPtr<Ref>& object = held_[typeid(T)];
        if (!object) object = engine::make<T>();
        return static_cast<T*>(object.get());
    }

private:
    std::map<std::type_index, RefPtr<Ref>> held_;
};
