#pragma once

#include "Models/Mission/MissionInfoModel.h"
#include "Models/Store/AnswerStore.h"

class ClearEndHistoryModel;
class Column;
class Table;

/// The player, as the server last reported. Answers are written to the API database and the record reloaded from it.
class UserModel final : public AnswerStore {
public:
    enum class AvatarType { Room = 1, Garden = 2 };
    enum class StoryButtonType { Continue = 1, Check = 2, Choice = 3, Ending = 4, Start = 5 };
    /// Whether the next ticket may be asked for at once.
    enum class StoryStatus { Unknown = -1, Reading = 0, TicketEnded = 1 };
    enum class RouteType { A = 1, B = 2 };
    /// An ending, by route and stage.
    enum class RouteClearType { A1 = 0, B1, A2, B2, A3, B3 };

    UserModel();

    void save(const VariantMap& element) override;
    /// False, with nothing changed, when the database has no player.
    bool load();
    /// While an answer is stored, the record is read back once, at the end of the answer or before a store that
    /// reads the player, rather than after every action of the player's. Holds nest, and hold the screens' notices.
    void holdLoads();
    void releaseLoads();
    /// Reads the record back if an action was stored since it was last read.
    void loadIfStale();

    bool isMission(StoryMissionType type) const { return getMissionInfoModelInMissionByMissionType(type) != nullptr; }
    /// The last pending mission of that type, or null.
    MissionInfoModel* getMissionInfoModelInMissionByMissionType(StoryMissionType type) const;
    bool isRouteType(RouteType type) const;
    bool isClearRoute(RouteClearType type) const;
    RefList<ClearEndHistoryModel> getClearEndHistoryModelList() const;

    // Who the player is.
    PROPERTY(int, CharaId, -1);
    PROPERTY(std::string, Nickname);
    PROPERTY(std::string, Introduction);
    PROPERTY(int, TitleId);
    PROPERTY(int, LoginStampId);
    PROPERTY(std::string, FriendSearchCode);
    PROPERTY(std::string, ThumbnailFilename);
    PROPERTY(std::string, AvatarThumbnail);
    PROPERTY(int, ShopAgeCategory);
    PROPERTY(int, SocialAgeCategory);

    // Purse and scores.
    PROPERTY(int, Gold);
    PROPERTY(int, Point);
    PROPERTY(int, GachaPoint);
    PROPERTY(int, StaminaPoint);
    PROPERTY(int, AvatarPoint);
    PROPERTY(int, MiniGamePoint);
    PROPERTY(int, TotalMiniGamePoint);
    PROPERTY(int, FriendCount);
    PROPERTY(int, RoomAvatarCount);
    PROPERTY(int, GardenAvatarCount);
    PROPERTY(int, RoomCoordinateCount);
    PROPERTY(int, GardenCoordinateCount);

    // The story. `Route` is "a" or "b", and cleared endings are "a1" to "b3".
    PROPERTY(int, LovePA);
    PROPERTY(int, LovePB);
    PROPERTY(int, LovePC);
    PROPERTY(int, ChapterSimple);
    PROPERTY(int, NextTicketId);
    PROPERTY(int, ClearCount);
    PROPERTY(std::string, Route);
    PROPERTY(std::vector<std::string>, ClearStatusList);
    PROPERTY(RefList<MissionInfoModel>, MissionList);

    // Badges.
    PROPERTY(int, StoryTicketCount);
    PROPERTY(int, GachaEnableCount);
    PROPERTY(int, MinigameEnableCount);
    PROPERTY(int, NotYetReadEventCount);
    PROPERTY(int, NotYetReadFriendCount);
    PROPERTY(int, NotYetReadAlbumCount);
    PROPERTY(bool, IsFreeGacha);

    // Limits.
    PROPERTY(int, MaxRoomCount);
    PROPERTY(int, MaxGardenCount);
    PROPERTY(int, MaxRoomCoordinateCount);
    PROPERTY(int, MaxGardenCoordinateCount);
    PROPERTY(int, MaxGreetingCount);
    PROPERTY(int, MaxFriendCount);
    PROPERTY(int, MaxStaminaPoint);
    PROPERTY(int, MaxUseStoryTicket);

    // My Page.
    PROPERTY(AvatarType, AvatarType, AvatarType::Room);
    PROPERTY(StoryButtonType, StoryButtonType, StoryButtonType::Start);
    PROPERTY(bool, StoryButtonFlg);
    PROPERTY(bool, PresentBoxFlg);
    PROPERTY(bool, MailBoxFlg);
    PROPERTY(bool, RankInFlg);
    PROPERTY(bool, IsNewcomer);
    PROPERTY(int, RankCharaId, -1);
    PROPERTY(bool, UserInitFlg);

    // Which buttons of the frame are enabled.
    PROPERTY(bool, MypageButtonFlg);
    PROPERTY(bool, EventButtonFlg);
    PROPERTY(bool, GachaButtonFlg);
    PROPERTY(bool, RoomButtonFlg);
    PROPERTY(bool, ShopButtonFlg);
    PROPERTY(bool, FriendButtonFlg);
    PROPERTY(bool, MinigameButtonFlg);
    PROPERTY(bool, MenuButtonFlg);

    // Invitations. The texts, for Android (GL) and iOS (App), are not stored; "INVITE_CODE" in them stands for the id.
    PROPERTY(std::string, InviteId);
    PROPERTY(std::string, GLTwitterText);
    PROPERTY(std::string, GLLineText);
    PROPERTY(std::string, GLMailText);
    PROPERTY(std::string, AppTwitterText);
    PROPERTY(std::string, AppLineText);
    PROPERTY(std::string, AppMailText);

    // In memory only.
    PROPERTY(int, ServerTime, 1417595631);
    PROPERTY(std::string, Token);
    PROPERTY(bool, IsTutorialFinished);
    PROPERTY(bool, IsFirstLogin);
    PROPERTY(StoryStatus, StoryStatus, StoryStatus::Unknown);
    PROPERTY(std::string, EndingName);
    PROPERTY(int, SelectedCharaId, -1);
    PROPERTY(std::string, LoginBonus);
    PROPERTY(int, FriendListNew);
    PROPERTY(int, FriendMessageNew, 2);
    PROPERTY(int, FriendRequestReceivedNew, 3);
    PROPERTY(int, FriendRequestSentNew, 4);

private:
    /// A table's rows as last read, with the table's version then: while the version holds, they are the table's.
    struct KeptRows {
        std::optional<std::uint64_t> version;
        VariantList rows;
    };

    /// Writes the columns of the player's row, unless it holds their values already, as it mostly does after a
    /// refresh that repeats the last one.
    void updateRow(const VariantMap& data, const std::vector<Column>& columns);
    /// Reads the rows again only if the table may have changed since.
    static const VariantList& keptRows(KeptRows& kept, const Table& table, const std::string& clause);
    void saveStatus(const VariantMap& data);
    void saveAvatar(const VariantMap& data);
    void saveTop(const VariantMap& data);
    void loadColumns(const VariantMap& row);

    int loadHolds_ = 0;
    bool isStale_ = false;
    // The record is made again from them at every load, so that what a setter changed in memory alone is undone as
    // by a read of the database.
    KeptRows row_;
    KeptRows endings_;
    KeptRows missions_;
};
