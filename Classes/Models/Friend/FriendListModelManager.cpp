#include "Models/Friend/FriendListModelManager.h"

#include "Models/Character/CharacterDataManager.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/Model.h"
#include "Models/ModelManager.h"
#include "UtilClasses/ShownText.h"

namespace {

using ListType = FriendListModel::FriendListType;
using TableType = Model::TableType;

/// A player may have 20 friends, which events raise by a few, and is recommended ten players at a time: a list of
/// other players fifty times the friend limit is not one that the game's server sends.
constexpr std::size_t kMostPlayersListed = 1000;

Columns userColumns() {
    return {Column::text("avatar_image_url", "avatar_img_url"),
            Column::text("avatar_thumbnail_url"),
            Column::text("nickname"),
            Column::text("introduction"),
            Column::text("friend_search_code"),
            {"chara_id", "chara_mst_id"}};
}

// The lists, the black list and the feed are stored from their first change: every background refresh brings them,
// mostly as they were.
void saveFriendList(const VariantMap& data) {
    const auto rewrite = [&data](TableType table, const Columns& ownColumns) {
        Columns columns = userColumns();
        columns.insert(columns.end(), {"greeting_flg", "minigame_point", "total_minigame_point", "avatar_point",
                                       "route", Column::text("progress"), "last_login", "friend_count"});
        columns.insert(columns.end(), ownColumns.begin(), ownColumns.end());
        Model::table(table).rewriteFromFirstChange(getList(data, "friend_list"), columns);
    };
    switch (static_cast<FriendList>(getInt(data, requests::kFriendKey))) {
        case FriendList::Friends: return rewrite(TableType::FriendList, {{"friend_date"}, {"message_flg"}});
        case FriendList::ReceivedRequests:
            return rewrite(TableType::FriendRequestReceivedList, {{"request_date"}, Column::text("message")});
        case FriendList::SentRequests: return rewrite(TableType::FriendRequestSendList, {Column("request_date")});
        case FriendList::Recommended: return rewrite(TableType::FriendRecommendList, {});
    }
}

void saveBlackList(const VariantMap& data) {
    Model::table(TableType::BlackList).rewriteFromFirstChange(getList(data, "black_list"), userColumns());
}

void saveFriendProgress(const VariantMap& data) {
    Model::table(TableType::FriendProgress)
        .rewriteFromFirstChange(getList(data, "history"),
                                {Column::text("friend_search_code"), Column::text("text"), {"timestamp"}});
}

std::optional<TableType> tableOf(ListType type) {
    switch (type) {
        case ListType::Friend: return TableType::FriendList;
        case ListType::RequestReceived: return TableType::FriendRequestReceivedList;
        case ListType::RequestSent: return TableType::FriendRequestSendList;
        case ListType::Recommended: return TableType::FriendRecommendList;
        case ListType::BlackListed: return TableType::BlackList;
        default: return std::nullopt;
    }
}

VariantList rowsOf(ListType type) {
    const std::optional<TableType> table = tableOf(type);
    return table ? Model::table(*table).rows() : VariantList();
}

/// What a row and a "userStatus" answer have in common.
FriendListModel* userFrom(const VariantMap& entry, ListType type, int partnerId) {
    auto* user = engine::make<FriendListModel>();
    user->setType(type);
    user->setFriendSearchCode(getString(entry, "friend_search_code"));
    user->setAvatarThumbnail(getString(entry, "avatar_thumbnail_url"));
    user->setNickname(ShownText::cut(getString(entry, "nickname"), ShownText::kName));
    user->setCharaName(ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(partnerId));
    user->setAvatarPoint(getInt(entry, "avatar_point"));
    user->setTotalMinigamePoint(getInt(entry, "total_minigame_point"));
    return user;
}

FriendListModel* listedUserFrom(const VariantMap& row, ListType type, int index) {
    FriendListModel* user = userFrom(row, type, getInt(row, "chara_id"));
    // Where a table lacks one of these columns, it reads as nothing.
    user->setIsSentMessage(getBool(row, "message_flg"));
    user->setLoginTiming(static_cast<float>(getInt(row, "friend_date")));
    user->setReqeustMessage(ShownText::cut(getString(row, "message"), ShownText::kMessage));
    user->setRequestDate(getInt(row, "request_date"));
    if (type == ListType::Friend || type == ListType::BlackListed)
        user->setSelfIntroduction(ShownText::cut(getString(row, "introduction"), ShownText::kMessage));
    if (type == ListType::RequestReceived) user->setFriendCount(getInt(row, "friend_count"));
    if (type == ListType::Friend) {
        user->setIndex(index);
        user->setGreeting(getBool(row, "greeting_flg"));
    }
    return user;
}

}  // namespace

FriendListModelManager::FriendListModelManager() {
    stores(action::kFriendList, saveFriendList);
    stores(action::kBlacklist, saveBlackList);
    stores(action::kFriendProgress, saveFriendProgress);
    stores(action::kUserStatus, &FriendListModelManager::saveUserStatus);
    bounds(action::kFriendList, "friend_list", kMostPlayersListed);
    bounds(action::kBlacklist, "black_list", kMostPlayersListed);
}

void FriendListModelManager::saveUserStatus(const VariantMap& data) {
    viewed_ = userFrom(data, static_cast<ListType>(getInt(data, "friend_status")), getInt(data, "chara_mst_id"));
    viewed_->setAvatarItemList(intsFrom(getList(data, "avatar_item_list"), "item_mst_id"));
    viewed_->setSelfIntroduction(ShownText::cut(getString(data, "introduction"), ShownText::kMessage));
    viewed_->setMiniGamePoint(getInt(data, "minigame_point"));
    viewed_->setEndingName(getString(data, "ending_name"));
    viewed_->setClearCount(getInt(data, "clear_count"));
    viewed_->setGreeting(getBool(data, "greeting_flg"));
    viewed_->setFriendCount(getInt(data, "friend_count"));
    viewed_->setStoryName(getString(data, "progress"));
}

void FriendListModelManager::load(ListType type) {
    current_.clear();
    int index = 0;
    for (const Variant& row : rowsOf(type)) current_.emplace_back(listedUserFrom(row.asMap(), type, index++));
    std::ranges::reverse(current_);
}

RefList<FriendProgressModel> FriendListModelManager::getFriendsProgress() const {
    return recordsFrom<FriendProgressModel>(Model::table(TableType::FriendProgress).rows());
}

int FriendListModelManager::getFriendListNotReadCount() {
    return countNotRead(ListType::Friend, ShownManager::ShownType::Friend);
}

int FriendListModelManager::getFriendRequestReceivedNotReadCount() {
    return countNotRead(ListType::RequestReceived, ShownManager::ShownType::ReceivedRequest);
}

int FriendListModelManager::getFriendRequestSentNotReadCount() {
    return countNotRead(ListType::RequestSent, ShownManager::ShownType::SentRequest);
}

int FriendListModelManager::countNotRead(ListType type, ShownManager::ShownType shownType) {
    const std::unordered_set<std::string> seen = ShownManager::getInstance()->getShownTextSet(shownType);
    return static_cast<int>(
        std::ranges::count_if(codesOf(type), [&seen](const std::string& code) { return !seen.contains(code); }));
}

const std::vector<std::string>& FriendListModelManager::codesOf(ListType type) {
    // The codes are enough: the navigation counts after every refresh, so no records are made for it, and a list
    // that the refresh left as it was is not read again.
    Codes& known = codes_[type];
    const std::optional<TableType> table = tableOf(type);
    const std::optional<std::uint64_t> version = table ? std::optional(Model::table(*table).version()) : std::nullopt;
    if (known.version && known.version == version) return known.codes;
    known.codes.clear();
    for (const Variant& row : rowsOf(type)) known.codes.push_back(getString(row.asMap(), "friend_search_code"));
    known.version = version;
    return known.codes;
}
