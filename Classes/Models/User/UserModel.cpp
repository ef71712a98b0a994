/*
 * Keeps the player's data in local tables and mirrors it in properties. The constructor ties each
 * action to a list of columns or to a handler; save lets these write the tables, and load then
 * reads the tables back, sets the properties and tells the listeners. While loads are held, save
 * only marks the model as stale, and the last release loads once. A few values skip the tables and
 * are set straight from the answer.
 */
#include "Models/User/UserModel.h"

#include "Models/Avatar/AvatarAPIModel.h"
#include "Models/Model.h"
#include "Models/ModelListener.h"
#include "Models/ModelManager.h"
#include "Models/Story/ClearEndHistoryModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ShownText.h"

namespace {

using TableType = Model::TableType;

// Each entry pairs a column of the player's row with the key of the answer that fills it, and text
// columns are marked as such. To reach a property, a column must also be read in loadColumns.
const Columns kStatusColumns = {
    {"chara_id", out::kCharaMstId},
    Column::text("thumbnail_filename", out::kThumbnailFilename),
    Column::text("nickname", out::kNickname),
    {"stamina_point", out::kStaminaPoint},
    {"gold", out::kGold},
    {"point", out::kPoint},
    {"love_p_a", out::kLovePA},
    {"love_p_b", out::kLovePB},
    {"love_p_c", out::kLovePC},
    {"chapter_simple", out::kChapterSimple},
    {"gacha_point", out::kGachaPoint},
    {"shop_age_category", out::kAgeCategory},
    {"social_age_category", out::kSocialAgeCategory},
    {"clear_count", out::kClearCount},
    Column::text("ending_name", out::kEndingName),
    {"friend_count", out::kFriendCount},
    {"room_avatar_count", out::kRoomAvatarCount},
    {"garden_avatar_count", out::kGardenAvatarCount},
    {"title_id", out::kTitleMstId},
    {"loginstamp_id", out::kLoginstampMstId},
    Column::text("friend_search_code", out::kFriendSearchCode),
    Column::text("introduction", out::kIntroduction),
    {"minigame_point", out::kMinigamePoint},
    {"total_minigame_point", out::kTotalMinigamePoint},
    {"avatar_point", out::kAvatarPoint},
    Column::text("route", out::kRoute),
    Column::text("avatar_thumbnail_url", out::kAvatarThumbnailUrl),
    Column::text("invite_id", out::kInviteId),
};

// Some of these limits are also filled by the "maxvalue" action under other keys, so the answer
// that came last decides.
const Columns kAvatarColumns = {
    {"max_room_count", out::kRoomMax},
    {"max_garden_count", out::kGardenMax},
    {"room_coordinate_count", out::kRoomUseCodeCount},
    {"max_room_coordinate_count", out::kRoomCodeMax},
    {"garden_coordinate_count", out::kGardenUseCodeCount},
    {"max_garden_coordinate_count", out::kGardenCodeMax},
    {"chara_id", out::kCharaMstId},
};

/// The actions that do nothing but fill columns of the player's row.
const std::pair<const char*, Columns> kColumnsByAction[] = {
    {action::kBadge,
     {{"not_yet_read_present_count", out::kPresent},
      {"story_ticket_count", out::kStoryTicket},
      {"gacha_enable_count", out::kGacha},
      {"minigame_enable_count", out::kMinigame},
      {"not_yet_read_event_count", out::kEvent},
      {"not_yet_read_friend_count", out::kFriend},
      {"not_yet_read_album_count", out::kAlbum}}},
    {action::kFooter,
     {{"mypage_button_flg", out::kMypageFlg},
      {"event_button_flg", out::kEventFlg},
      {"gacha_button_flg", out::kGachaFlg},
      {"room_button_flg", out::kRoomFlg},
      {"shop_button_flg", out::kShopFlg},
      {"friend_button_flg", out::kFriendFlg},
      {"minigame_button_flg", out::kMinigameFlg},
      {"menu_button_flg", out::kMenuFlg}}},
    {action::kMaxvalue,
     {{"max_room_count", out::kRoom},
      {"max_garden_count", out::kGarden},
      {"max_room_coordinate_count", out::kRoomCoordinate},
      {"max_garden_coordinate_count", out::kGardenCoordinate},
      {"max_greeting_count", out::kGreeting},
      {"max_friend_count", out::kFriend},
      {"max_stamina_point", out::kStaminaPoint},
      {"max_use_story_ticket", out::kStoryTicket}}},
    {action::kMypage,
     {{"avatar_type", out::kAvatarType},
      {"story_button_type", out::kButtonName},
      {"story_button_flg", out::kStoryFlg},
      {"present_box_flg", out::kPresentFlg},
      {"mail_box_flg", out::kMailFlg},
      {"rank_in_flg", out::kRankFlg},
      {"rank_chara_id", out::kRankCharaMstId},
      {"newcomer_flg", out::kNewFaceFlg},
      {"user_init_flg", out::kUserInitFlg}}},
    {action::kInvitation, {Column::text("invite_id", out::kInviteId)}},
    {action::kUserStatusDetail,
     {{"title_id", out::kTitleMstId},
      {"loginstamp_id", out::kLoginstampMstId},
      Column::text("friend_search_code", out::kFriendSearchCode)}},
    {action::kBuyItem, {{"gold", out::kGold}, {"point", out::kPoint}}},
    {action::kGetGacha, {{"free_gacha_flg", out::kFreeGachaFlg}}},
};

// Ties a column to the setter of its property, so that loadColumns can fill all properties of one
// type in a loop. The setter must take exactly T: one that takes a const reference does not fit
// the pointer type.
template <class T>
struct Field {
    const char* column;
    void (UserModel::*set)(T);
};

constexpr Field<int> kNumbers[] = {
    {"chara_id", &UserModel::setCharaId},
    {"stamina_point", &UserModel::setStaminaPoint},
    {"gold", &UserModel::setGold},
    {"point", &UserModel::setPoint},
    {"love_p_a", &UserModel::setLovePA},
    {"love_p_b", &UserModel::setLovePB},
    {"love_p_c", &UserModel::setLovePC},
    {"chapter_simple", &UserModel::setChapterSimple},
    {"story_ticket_count", &UserModel::setStoryTicketCount},
    {"gacha_enable_count", &UserModel::setGachaEnableCount},
    {"minigame_enable_count", &UserModel::setMinigameEnableCount},
    {"not_yet_read_event_count", &UserModel::setNotYetReadEventCount},
    {"not_yet_read_friend_count", &UserModel::setNotYetReadFriendCount},
    {"not_yet_read_album_count", &UserModel::setNotYetReadAlbumCount},
    {"max_room_count", &UserModel::setMaxRoomCount},
    {"max_garden_count", &UserModel::setMaxGardenCount},
    {"room_coordinate_count", &UserModel::setRoomCoordinateCount},
    {"max_room_coordinate_count", &UserModel::setMaxRoomCoordinateCount},
    {"garden_coordinate_count", &UserModel::setGardenCoordinateCount},
    {"max_garden_coordinate_count", &UserModel::setMaxGardenCoordinateCount},
    {"max_greeting_count", &UserModel::setMaxGreetingCount},
    {"max_friend_count", &UserModel::setMaxFriendCount},
    {"max_stamina_point", &UserModel::setMaxStaminaPoint},
    {"max_use_story_ticket", &UserModel::setMaxUseStoryTicket},
    {"title_id", &UserModel::setTitleId},
    {"loginstamp_id", &UserModel::setLoginStampId},
    {"next_ticket_id", &UserModel::setNextTicketId},
    {"gacha_point", &UserModel::setGachaPoint},
    {"shop_age_category", &UserModel::setShopAgeCategory},
    {"social_age_category", &UserModel::setSocialAgeCategory},
    {"clear_count", &UserModel::setClearCount},
    {"friend_count", &UserModel::setFriendCount},
    {"room_avatar_count", &UserModel::setRoomAvatarCount},
    {"garden_avatar_count", &UserModel::setGardenAvatarCount},
    {"avatar_point", &UserModel::setAvatarPoint},
    {"minigame_point", &UserModel::setMiniGamePoint},
    {"total_minigame_point", &UserModel::setTotalMiniGamePoint},
    {"rank_chara_id", &UserModel::setRankCharaId},
};

// Stored as numbers in the row; anything but 0 is true.
constexpr Field<bool> kFlags[] = {
    {"story_button_flg", &UserModel::setStoryButtonFlg},
    {"present_box_flg", &UserModel::setPresentBoxFlg},
    {"mail_box_flg", &UserModel::setMailBoxFlg},
    {"rank_in_flg", &UserModel::setRankInFlg},
    {"mypage_button_flg", &UserModel::setMypageButtonFlg},
    {"event_button_flg", &UserModel::setEventButtonFlg},
    {"gacha_button_flg", &UserModel::setGachaButtonFlg},
    {"room_button_flg", &UserModel::setRoomButtonFlg},
    {"shop_button_flg", &UserModel::setShopButtonFlg},
    {"friend_button_flg", &UserModel::setFriendButtonFlg},
    {"minigame_button_flg", &UserModel::setMinigameButtonFlg},
    {"menu_button_flg", &UserModel::setMenuButtonFlg},
    {"free_gacha_flg", &UserModel::setIsFreeGacha},
    {"newcomer_flg", &UserModel::setIsNewcomer},
    {"user_init_flg", &UserModel::setUserInitFlg},
};

constexpr Field<std::string> kTexts[] = {
    {"thumbnail_filename", &UserModel::setThumbnailFilename},
    {"nickname", &UserModel::setNickname},
    {"invite_id", &UserModel::setInviteId},
    {"friend_search_code", &UserModel::setFriendSearchCode},
    {action::kIntroduction, &UserModel::setIntroduction},
    {"route", &UserModel::setRoute},
    {"avatar_thumbnail_url", &UserModel::setAvatarThumbnail},
};

// The player is the row with id 1. Writing and reading share this clause, so both meet the same
// row.
constexpr char kPlayerRow[] = "where id = 1";

// Needs no member of the model, as getClearEndHistoryModelList reads this table whenever it is
// asked.
void saveClearHistory(const VariantMap& data) {
    Model::table(TableType::ClearEndHistory)
        .rewrite(
            getList(data, out::kClearEndHistory),
            {{"date", out::kDate}, {"chara_id", out::kCharaId}, Column::text("clear_end_name", out::kClearEndName)});
}

}  // namespace

UserModel::UserModel() {
    for (const auto& entry : kColumnsByAction) {
        // Holding the entry by reference is sound because the array lives as long as the program.
        stores(entry.first, [this, &entry](const VariantMap& data) { updateRow(data, entry.second); });
    }
    stores(action::kStatus, &UserModel::saveStatus);
    stores(action::kAvatar, &UserModel::saveAvatar);
    stores(action::kTop, &UserModel::saveTop);
    stores(action::kClearHistory, saveClearHistory);
    // Comes last, so that the properties start from what the tables already hold, before any
    // answer arrives.
    load();
}

// Writes first and reads back afterwards, so the properties follow the tables. An answer that
// stores nothing still goes on to the load or to the stale mark.
void UserModel::save(const VariantMap& element) {
    // An answer without data must not zero the player. For the history it means that there is none.
    if (getValue(element, "data").isMap() || getString(element, "action") == action::kClearHistory)
        AnswerStore::save(element);
    // Also tells the listeners, provided that there is a player row.
    if (loadHolds_ == 0) return void(load());
    // Read back at the release. Its notice takes its place now among the ones held meanwhile.
    isStale_ = true;
    ModelListener::tellUserModelLoaded();
}

// Holds can be nested, and each needs its own release. With two holds, three answers and two
// releases, the model loads once, at the second release. Notices are held along with the loads, so
// the two counts move together.
void UserModel::holdLoads() {
    ++loadHolds_;
    ModelListener::holdNotices();
}

void UserModel::releaseLoads() {
    // A release without a hold is ignored as a whole, since releasing the notices alone would
    // upset their count.
    if (loadHolds_ == 0) return;
    // The load has to come before the notices go out, or the listeners would read the old
    // properties.
    if (--loadHolds_ == 0) loadIfStale();
    ModelListener::releaseNotices();
}

void UserModel::loadIfStale() {
    if (std::exchange(isStale_, false)) load();
}

// Runs the query again only when the table's version has changed; two calls at version 7 read the
// table once. The clause is not part of that test, so each KeptRows must be used with one table
// and one clause. The returned reference points into `kept`, and its rows change at the next
// refresh.
const VariantList& UserModel::keptRows(KeptRows& kept, const Table& table, const std::string& clause) {
    const std::uint64_t version = table.version();
    if (kept.version != version) kept = {version, table.rows(clause)};
    return kept.rows;
}

// Leaves the table alone when the row already holds all the values of the answer, so that its
// version stands and the next load can reuse the kept rows.
void UserModel::updateRow(const VariantMap& data, const Columns& columns) {
    const Table table = Model::table(TableType::UserModel);
    // The kept row can be compared only if it is present and as new as the table. Otherwise the
    // answer is written without a comparison.
    const bool isKnown = row_.version == table.version() && !row_.rows.empty();
    const auto holds = [&](const Column& column) {
        return getValue(row_.rows.front().asMap(), column.name()) == column.valueFrom(data);
    };
    // The order of the tests matters: `holds` takes the first kept row, which exists only when
    // isKnown is true.
    if (isKnown && std::ranges::all_of(columns, holds)) return;
    table.update(data, columns, kPlayerRow);
}

void UserModel::saveStatus(const VariantMap& data) {
    updateRow(data, kStatusColumns);
    Model::table(TableType::ClearStatus)
        .rewriteFromFirstChange(getList(data, out::kClearStatus), {Column::text("ending_cd", out::kEndingCd)});
    Model::table(TableType::MissionList)
        .rewriteFromFirstChange(getList(data, out::kMissionList),
                                {{"mission_id", out::kMissionMstId}, {"mission_group_cd", out::kMissionGroupCd}});
    // These two go straight to the properties. load does not read them back, so they change only
    // with a status answer.
    setStoryStatus(static_cast<StoryStatus>(getInt(data, out::kStoryStatus)));
    setEndingName(getString(data, out::kEndingName));
}

void UserModel::saveAvatar(const VariantMap& data) {
    updateRow(data, kAvatarColumns);
    // The same answer feeds two models: the limits and counts go into the player's row, the owned
    // avatars to the avatar model.
    ModelManager::getInstance()->getAvatarAPIModel()->saveActionGetOwnedAvatar(data);
}

// Neither flag is stored in a table, so load leaves both as they are.
void UserModel::saveTop(const VariantMap& data) {
    setIsTutorialFinished(getBool(data, out::kTutorialFlg));
    setIsFirstLogin(getInt(data, out::kFirstLoginFlg) != 0);
}

// Returns false without a player row, before it has set a property or told a listener. Otherwise
// the properties are set again even when the kept rows are still current.
bool UserModel::load() {
    // Cleared at the start, so a direct load during a hold also spares the release a second one.
    isStale_ = false;
    const VariantList& player = keptRows(row_, Model::table(TableType::UserModel), kPlayerRow);
    if (player.empty()) return false;
    loadColumns(player.front().asMap());

    std::vector<std::string> endings;
    for (const Variant& row : keptRows(endings_, Model::table(TableType::ClearStatus), {})) {
        endings.push_back(getString(row.asMap(), "ending_cd"));
    }
    setClearStatusList(std::move(endings));
    // The records are built anew at each load, so a pointer taken from the earlier list does not
    // belong to this one. The order by id matters to getMissionInfoModelInMissionByMissionType,
    // which takes the last match.
    setMissionList(recordsFrom<MissionInfoModel>(
        keptRows(missions_, Model::table(TableType::MissionList), "order by mission_id")));

    // Told last, so that listeners find all the properties of this load in place.
    ModelListener::tellUserModelLoaded();
    return true;
}

void UserModel::loadColumns(const VariantMap& row) {
    for (const auto& [column, set] : kNumbers) (this->*set)(getInt(row, column));
    for (const auto& [column, set] : kFlags) (this->*set)(getInt(row, column) != 0);
    for (const auto& [column, set] : kTexts) (this->*set)(getString(row, column));
    // Both texts are shortened after the loop above has set them in full. The table keeps the full
    // text, and just the property is cut.
    setNickname(ShownText::cut(getNickname(), ShownText::kName));
    setIntroduction(ShownText::cut(getIntroduction(), ShownText::kMessage));
    // The two enums need a cast, so they cannot go through the table of numbers.
    setAvatarType(static_cast<AvatarType>(getInt(row, "avatar_type")));
    setStoryButtonType(static_cast<StoryButtonType>(getInt(row, "story_button_type")));
}

// The last match wins, and as the list is ordered by id, that is the highest one: if missions 3
// and 15 have the type, 15 is returned. Null when none has it.
MissionInfoModel* UserModel::getMissionInfoModelInMissionByMissionType(StoryMissionType type) const {
    MissionInfoModel* last = nullptr;
    for (MissionInfoModel* mission : getMissionList()) {
        if (mission->getMissionType() == type) last = mission;
    }
    return last;
}

bool UserModel::isRouteType(RouteType type) const {
    switch (type) {
        case RouteType::A: return getRoute() == "a";
        case RouteType::B: return getRoute() == "b";
    }
    // Reached by a value outside the enum's named routes, which counts as no match.
    Print::error("type err");
    return false;
}

bool UserModel::isClearRoute(RouteClearType type) const {
    // The order must follow the numbers of RouteClearType: 0 looks for "a1", 3 for "b2".
    static constexpr const char* kCodes[] = {"a1", "b1", "a2", "b2", "a3", "b3"};
    // A negative value turns into a huge unsigned one, so the single upper bound below catches it
    // too.
    const auto index = static_cast<std::size_t>(type);
    return std::ranges::count(getClearStatusList(), index < std::size(kCodes) ? kCodes[index] : "") > 0;
}

// Queries the table at every call and builds new records, so it shows a new history even while
// loads are held.
RefList<ClearEndHistoryModel> UserModel::getClearEndHistoryModelList() const {
    return recordsFrom<ClearEndHistoryModel>(Model::table(TableType::ClearEndHistory).rows());
}
