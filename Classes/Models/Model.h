#pragma once

#include "Models/Store/Table.h"

/// The schema of the API database, which caches the server's answers. It is deleted and created again at every launch,
/// so it has no versions.
class Model {
public:
    static constexpr char kDatabase[] = "RevudaVezoruApi.db";

    enum class TableType {
        RequestInfo = 0,
        UserModel = 1,
        ClearStatus = 2,
        MissionList = 3,
        ItemModelList = 4,
        MailModelList = 6,
        PresentModelList = 7,
        PresentModelHistory = 8,
        ReceivedMailPresent = 9,
        StillModelList = 10,
        AlbumStoryModelList = 11,
        GachaModelList = 12,
        GachaPanelModelList = 13,
        SpecialGachaModelList = 14,
        SpecialGachaPanelModelList = 15,
        FriendList = 16,
        FriendRecommendList = 17,
        FriendRequestReceivedList = 18,
        FriendRequestSendList = 19,
        FriendProgress = 20,
        BlackList = 21,
        StoryStatus = 22,
        StoryStatusItemList = 23,
        RankingTopList = 24,
        RankingList = 25,
        SelectableCharacterList = 26,
        MessageList = 27,
        MessageListExceptMe = 28,
        MessageListTwoPeople = 29,
        MessageListFriend = 30,
        RankInformation = 31,
        NewcomerInformation = 32,
        NewcomerListTable = 33,
        ClearEndHistory = 34,
        MiniGameTable = 35,
        MiniGameFriendListTable = 36,
        MiniGameHistoryTable = 37,
        CombinedSaleListTable = 38,
        CombinedSaleItemListTable = 39,
        LoginBonus = 40,
        LoginBonusReceiveLoginBonusList = 41,
        BannerList = 42,
        TutorialProgress = 43,
        BirthdaySaleItemListTable = 44,
        BirthdaySaleItemDetailListTable = 45,
        News = 46,
        ScenarioEventUserModel = 47,
        CampaignModel = 48,
    };

    /// Empty for a type that is not listed.
    static std::string getTableName(TableType type);
    static Table table(TableType type) { return {kDatabase, getTableName(type)}; }

    /// Creates whatever is missing, and leaves the rest as it is.
    static void createTable();
};
