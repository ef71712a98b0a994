/*
 * Stores the server's lists of other players and turns them into records when a screen asks. The
 * friend lists, the black list and the feed go into tables, while the status of a single player is
 * kept in memory as viewed_. Calling load replaces current_ with the records of one list, newly
 * read from its table. The counts of unread entries take a shorter way: they compare only the
 * friend codes, kept per list until its table changes, with those already shown.
 */
#include "Models/Friend/FriendListModelManager.h"

#include "Models/Character/CharacterDataManager.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/Model.h"
#include "Models/ModelManager.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/ShownText.h"

namespace {

using ListType = FriendListModel::FriendListType;
using TableType = Model::TableType;

/// A player may have 20 friends, which events raise by a few, and is recommended ten players at a time: a list of
/// other players fifty times the friend limit is not one that the game's server sends.
constexpr std::size_t kMostPlayersListed = 1000;

/// Each column of a stored list by its own name, from the answer's key.
Columns userColumns() {
    return {Column::text("avatar_image_url", out::kAvatarImgUrl),
            Column::text("avatar_thumbnail_url", out::kAvatarThumbnailUrl),
            Column::text("nickname", out::kNickname),
            Column::text("introduction", out::kIntroduction),
            Column::text("friend_search_code", out::kFriendSearchCode),
            {"chara_id", out::kCharaMstId}};
}

// The lists, the black list and the feed are stored from their first change: every background refresh brings them,
// mostly as they were.
void saveFriendList(const VariantMap& data) {
    // Writes the answer to one table with the shared columns first and the list's own after them.
    // All four kinds of list arrive under the same key, so only the table and the extra columns
    // differ.
    const auto rewrite = [&data](TableType table, const Columns& ownColumns) {
        Columns columns = userColumns();
        columns.insert(columns.end(), {{"greeting_flg", out::kGreetingFlg},
                                       {"minigame_point", out::kMinigamePoint},
                                       {"total_minigame_point", out::kTotalMinigamePoint},
                                       {"avatar_point", out::kAvatarPoint},
                                       {"route", out::kRoute},
                                       Column::text("progress", out::kProgress),
                                       {"last_login", out::kLastLogin},
                                       {"friend_count", out::kFriendCount}});
        columns.insert(columns.end(), ownColumns.begin(), ownColumns.end());
        Model::table(table).rewriteFromFirstChange(getList(data, out::kFriendList), columns);
    };
    // One action brings all four lists, and the friend key tells which this is. A key without a
    // case writes nothing.
    switch (static_cast<FriendList>(getInt(data, out::kFriendKey))) {
        case FriendList::Friends:
            return rewrite(TableType::FriendList,
                           {{"friend_date", out::kFriendDate}, {"message_flg", out::kMessageFlg}});
        case FriendList::ReceivedRequests:
            return rewrite(TableType::FriendRequestReceivedList,
                           {{"request_date", out::kRequestDate}, Column::text("message", out::kMessage)});
        case FriendList::SentRequests:
            return rewrite(TableType::FriendRequestSendList, {Column("request_date", out::kRequestDate)});
        // Recommended players need no columns beyond the shared ones.
        case FriendList::Recommended: return rewrite(TableType::FriendRecommendList, {});
    }
}

void saveBlackList(const VariantMap& data) {
    Model::table(TableType::BlackList).rewriteFromFirstChange(getList(data, out::kBlackList), userColumns());
}

void saveFriendProgress(const VariantMap& data) {
    Model::table(TableType::FriendProgress)
        .rewriteFromFirstChange(getList(data, out::kHistory),
                                {Column::text("friend_search_code", out::kFriendSearchCode),
                                 Column::text("text", out::kText),
                                 {"timestamp", out::kTimestamp}});
}

// A type without a table, such as None, gives nothing, and rowsOf then returns an empty list.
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

/// The names under which a stored row and a "userStatus" answer hold what they have in common.
struct UserKeys {
    const char* code;
    const char* thumbnail;
    const char* nickname;
    // Read into AvatarPoint.
    const char* charm;
    // Read into TotalMinigamePoint.
    const char* totalElegance;
};
// The strings must follow the order of the members in UserKeys: all have the same type, so a
// swapped pair would still compile and fill the wrong properties.
constexpr UserKeys kColumns{"friend_search_code", "avatar_thumbnail_url", "nickname", "avatar_point",
                            "total_minigame_point"};
constexpr UserKeys kAnswerKeys{out::kFriendSearchCode, out::kAvatarThumbnailUrl, out::kNickname, out::kAvatarPoint,
                               out::kTotalMinigamePoint};

/// What a row and a "userStatus" answer have in common.
FriendListModel* userFrom(const VariantMap& entry, const UserKeys& keys, ListType type, int partnerId) {
    auto* user = engine::make<FriendListModel>();
    user->setType(type);
    user->setFriendSearchCode(getString(entry, keys.code));
    user->setAvatarThumbnail(getString(entry, keys.thumbnail));
    // The nickname is another player's text, so it is cut to the length for names before it is
    // shown.
    user->setNickname(ShownText::cut(getString(entry, keys.nickname), ShownText::kName));
    // Uses the lookup that does not log, as the partner may be unknown here; the name is then
    // empty.
    user->setCharaName(ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(partnerId));
    user->setAvatarPoint(getInt(entry, keys.charm));
    user->setTotalMinigamePoint(getInt(entry, keys.totalElegance));
    return user;
}

FriendListModel* listedUserFrom(const VariantMap& row, ListType type, int index) {
    FriendListModel* user = userFrom(row, kColumns, type, getInt(row, "chara_id"));
    // Where a table lacks one of these columns, it reads as nothing.
    user->setIsSentMessage(getBool(row, "message_flg"));
    user->setLoginTiming(static_cast<float>(getInt(row, "friend_date")));
    user->setReqeustMessage(ShownText::cut(getString(row, "message"), ShownText::kMessage));
    user->setRequestDate(getInt(row, "request_date"));
    // Sent requests and recommendations have an introduction in their tables too, but their
    // records leave it unset.
    if (type == ListType::Friend || type == ListType::BlackListed)
        user->setSelfIntroduction(ShownText::cut(getString(row, "introduction"), ShownText::kMessage));
    if (type == ListType::RequestReceived) user->setFriendCount(getInt(row, "friend_count"));
    if (type == ListType::Friend) {
        // The index counts the rows as stored, before load reverses the records.
        user->setIndex(index);
        user->setGreeting(getBool(row, "greeting_flg"));
    }
    return user;
}

}  // namespace

// Ties each action to its handler. The first three write to tables and need nothing of this
// object; the user status goes to a member function because it sets viewed_.
FriendListModelManager::FriendListModelManager() {
    stores(action::kFriendList, saveFriendList);
    stores(action::kBlacklist, saveBlackList);
    stores(action::kFriendProgress, saveFriendProgress);
    stores(action::kUserStatus, &FriendListModelManager::saveUserStatus);
    // The limit holds for the action, so the four kinds of friend list share it.
    bounds(action::kFriendList, out::kFriendList, kMostPlayersListed);
    bounds(action::kBlacklist, out::kBlackList, kMostPlayersListed);
}

void FriendListModelManager::saveUserStatus(const VariantMap& data) {
    // A new record takes the place of the last one, so nothing of the player viewed before is left
    // in it. The type is the relation that the server states, not a list that the player was found
    // in.
    viewed_ = userFrom(data, kAnswerKeys, static_cast<ListType>(getInt(data, out::kFriendStatus)),
                       getInt(data, out::kCharaMstId));
    viewed_->setAvatarItemList(intsFrom(getList(data, out::kAvatarItemList), out::kItemMstId));
    viewed_->setSelfIntroduction(ShownText::cut(getString(data, out::kIntroduction), ShownText::kMessage));
    viewed_->setMiniGamePoint(getInt(data, out::kMinigamePoint));
    viewed_->setEndingName(getString(data, out::kEndingName));
    viewed_->setClearCount(getInt(data, out::kClearCount));
    viewed_->setGreeting(getBool(data, out::kGreetingFlg));
    viewed_->setFriendCount(getInt(data, out::kFriendCount));
    // The story's name comes under the progress key, the same key that the stored lists keep as
    // their progress column.
    viewed_->setStoryName(getString(data, out::kProgress));
}

// Only one list is held at a time: loading another type drops the records of the one before, and a
// type without a table leaves the list empty.
void FriendListModelManager::load(ListType type) {
    current_.clear();
    int index = 0;
    for (const Variant& row : rowsOf(type)) current_.emplace_back(listedUserFrom(row.asMap(), type, index++));
    // Puts the last stored row first. Rows A, B, C are numbered 0, 1, 2 and end as C, B, A, so a
    // friend's Index still tells the place in the server's order.
    std::ranges::reverse(current_);
}

// Makes new records at each call and, unlike load, keeps the stored order.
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

// Counts the codes of the list that are not among those shown. With A, B, C in the list and A, C,
// D shown, the result is 1: only B is new, and D, no longer listed, does not matter.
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
    // Taken before the rows are read, so that a change in between makes the next call read them
    // again.
    const std::optional<std::uint64_t> version = table ? std::optional(Model::table(*table).version()) : std::nullopt;
    // Two empty optionals compare equal, hence the first test: a type without a table has no
    // version and goes on to read its rows, of which there are none.
    if (known.version && known.version == version) return known.codes;
    // The kept vector is reused, so the old codes have to go before the new ones are added. The
    // reference returned to an earlier caller shows the new codes as well.
    known.codes.clear();
    for (const Variant& row : rowsOf(type)) known.codes.push_back(getString(row.asMap(), "friend_search_code"));
    known.version = version;
    return known.codes;
}
