/*
 * Turns the answers about messages into four tables and reads them back as records. The
 * constructor ties each of three actions to a save function, and all of these write through one
 * shared column list. The action of the message board serves two lists, so the key in its answer
 * decides which table is filled. Queries read the tables and not the answers, and the unread count
 * compares the stored ids with those that the device has noted as shown.
 */
#include "Models/Message/MessageModelManager.h"

#include "Models/Message/MessageRequests.h"
#include "Models/Model.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/ShownManager.h"

namespace {

using TableType = Model::TableType;

/// From the first change: every background refresh brings the lists again, mostly as they were.
void rewrite(TableType table, const VariantList& messages, const char* avatarKey = out::kAvatarThumbnailUrl) {
    // Each pair leads from a key of the answer to a column. The column names must stay those that
    // `Model` creates and `MessageModel::setDataFromMap` reads. Only the avatar's key varies
    // between the answers.
    Model::table(table).rewriteFromFirstChange(messages, {Column::text("message_id", out::kMessageId),
                                                          Column::text("nickname", out::kNickname),
                                                          Column::text("avatar_thumbnail_url", avatarKey),
                                                          Column::text("friend_search_code", out::kFriendSearchCode),
                                                          Column::text("message_text", out::kMessageText),
                                                          {"chara_id", out::kCharaId},
                                                          {"send_date", out::kSendDate},
                                                          {"sender_type", out::kSenderType},
                                                          {"greeting_flg", out::kGreetingFlg},
                                                          {"summary_count", out::kSummaryCount}});
}

void saveMessageList(const VariantMap& data) {
    const auto key = static_cast<MessageList>(getInt(data, out::kMessageKey));
    // An empty answer, or a key other than 0 and 1, leaves both tables as they were. `ExceptMine`
    // is 0, so the key alone would be a poor sign that a list has come.
    if (data.empty() || (key != MessageList::ExceptMine && key != MessageList::All)) return;
    rewrite(key == MessageList::All ? TableType::MessageList : TableType::MessageListExceptMe,
            getList(data, out::kMessageList), out::kAvatarImgUrl);
}

/// The messages of a conversation do not name their senders: each is the player's, or the user's whom `data` names.
void saveFriendMessageMe(const VariantMap& data) {
    const UserModel* player = ModelManager::getInstance()->getUserModel();
    // These keys also serve as the lookups in `data` below, so both sides of the conversation get
    // the same three fields.
    const VariantMap me = {{out::kNickname, player->getNickname()},
                           {out::kAvatarThumbnailUrl, player->getAvatarThumbnail()},
                           {out::kFriendSearchCode, player->getFriendSearchCode()}};
    VariantList messages;
    for (const Variant& element : getList(data, out::kFriendList)) {
        if (!element.isMap()) continue;
        // A copy, because the answer is const and the sender's fields are written into the
        // message.
        VariantMap message = element.asMap();
        const bool isMine = getInt(message, out::kSenderType) == static_cast<int>(MessageModel::messageType::Mine);
        // A message with "sender_type" 1 takes the three fields from the player; one with 0, or
        // with another value, takes them from the top level of `data`. Whatever the message held
        // under these keys is overwritten.
        for (const auto& [key, mine] : me) message[key] = isMine ? mine : getValue(data, key);
        messages.emplace_back(std::move(message));
    }
    // The default avatar key fits here, as the loop has just put the avatar under it.
    rewrite(TableType::MessageListTwoPeople, messages);
}

void saveFriendMessageOthers(const VariantMap& data) {
    rewrite(TableType::MessageListFriend, getList(data, out::kFriendList));
}

RefList<MessageModel> messagesIn(TableType table) {
    return recordsFrom<MessageModel>(Model::table(table).rows());
}

}  // namespace

MessageModelManager::MessageModelManager() {
    stores(action::kMessageList, saveMessageList);
    stores(action::kFriendMessageMe, saveFriendMessageMe);
    stores(action::kFriendMessageOthers, saveFriendMessageOthers);
}

RefList<MessageModel> MessageModelManager::getMessageModelsByType(displayType type) const {
    switch (type) {
        case displayType::All: return messagesIn(TableType::MessageList);
        case displayType::ExceptMe: return messagesIn(TableType::MessageListExceptMe);
        case displayType::TwoPeople: return messagesIn(TableType::MessageListTwoPeople);
        case displayType::Friend: return messagesIn(TableType::MessageListFriend);
    }
    // Reached only by a value outside the four, such as one cast from a number.
    return {};
}

int MessageModelManager::getNotReadCount() const {
    const std::unordered_set<std::string> seen =
        ShownManager::getInstance()->getShownTextSet(ShownManager::ShownType::Message);
    const auto isUnread = [&seen](const MessageModel* message) { return !seen.contains(message->getMessageID()); };
    // Counts in the list that leaves out the player's own messages, so that these do not add to
    // the unread ones.
    return static_cast<int>(std::ranges::count_if(getMessageModelsByType(displayType::ExceptMe), isUnread));
}
