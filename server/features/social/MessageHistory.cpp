#include "server/features/social/MessageHistory.h"

#include "server/features/Profile.h"
#include "server/features/social/MessageRules.h"
#include "server/features/social/Portraits.h"
#include "server/features/social/Relations.h"

namespace server {
namespace {

using Message = Messages::Message;

/// The "message_key" of "messageList".
enum MessageKey { kWithoutOwn = 0, kAll = 1 };
/// Who wrote a message, as a row says it.
enum SenderType { kAnswerable = 0, kOwn = 1, kNotAnswerable = 2 };
constexpr int kNotAllowed = 422;

/// The other player in a conversation, whose rows name her; refuses anyone on either side's black list.
Call reachablePlayer(Call& call) {
    Call other = call.other(call.text(param::kFriendSearchCode));
    require(other.account.id() != call.account.id(), "自分自身は選べません。", kNotAllowed);
    require(!isBlocked(call, other), "この方のメッセージは見られません。", kNotAllowed);
    return other;
}

/// The history as it is now: what the rows describe may read other lists of the same player.
std::vector<Message> copyOf(Rows<Message>& history) {
    std::vector<Message> copy;
    for (const Message* message : history.all()) copy.push_back(*message);
    return copy;
}

/// How many greetings a player sent at each moment: a greeting to several friends at once is one for each.
class Greetings {
public:
    explicit Greetings(const std::vector<const Message*>& history) {
        for (const Message* message : history)
            if (isSentGreeting(*message)) ++atMoment_[message->sentAt];
    }

    /// The greetings sent at once with this one, itself included; 1 for anything else.
    int atOnce(const Message& message) const { return isSentGreeting(message) ? atMoment_.at(message.sentAt) : 1; }

    /// A greeting sent to several friends at once is one row, which stands for all of them: this is not the first of
    /// them that the list shows.
    bool isLaterCopy(const Message& message) { return atOnce(message) > 1 && !shown_.insert(message.sentAt).second; }

private:
    static bool isSentGreeting(const Message& message) { return message.isSent && message.isGreeting; }

    std::map<Time, int> atMoment_;
    std::set<Time> shown_;
};

/// What a row says of the message itself. `writer` holds it; `reader` is who would answer it.
Json describeMessage(Call& writer, Call& reader, const Message& message, bool isOwn, int atOnce) {
    const bool isAnswerable =
        !message.isGreeting && writer.account.id() != reader.account.id() && mayWrite(reader, writer);
    return {{out::kMessageId, message.id},
            {out::kMessageText, message.text},
            {out::kCharaId, writer.state<Profile>().partner},
            {out::kSendDate, message.sentAt},
            {out::kSenderType, isOwn          ? kOwn
                               : isAnswerable ? kAnswerable
                                              : kNotAnswerable},
            {out::kGreetingFlg, message.isGreeting ? 1 : 0},
            {out::kSummaryCount, atOnce > 1 ? atOnce : 0}};
}

/// The name and face that a row carries. The player's own have no picture on this server.
Json describeWriter(Call& player, const char* avatarKey, bool isOwn) {
    return {{out::kNickname, player.state<Profile>().nickname},
            {avatarKey, isOwn ? "" : avatarThumbnailUrl(player)},
            {out::kFriendSearchCode, player.account.code()}};
}

Json listMessages(Call& call) {
    const int key = call.number(param::kMessageKey);
    if (key != kWithoutOwn && key != kAll) throw GameError::badRequest();
    Json list = Json::array();
    const std::vector<Message> history = copyOf(historyOf(call));
    Greetings greetings(historyOf(call).all());
    for (auto message = history.rbegin(); message != history.rend(); ++message) {
        if ((key == kWithoutOwn && message->isSent) || greetings.isLaterCopy(*message)) continue;
        Call other = call.other(message->with);
        Call& writer = message->isSent ? call : other;
        Call& reader = message->isSent ? other : call;
        Json row = describeMessage(writer, reader, *message, message->isSent, greetings.atOnce(*message));
        row.update(describeWriter(writer, out::kAvatarImgUrl, message->isSent));
        list.push_back(row);
    }
    return {{out::kMessageKey, key}, {out::kMessageList, list}};
}

/// What the player and the other said to each other, newest first; the rows leave the names to the answer.
Json listConversation(Call& call) {
    Call other = reachablePlayer(call);
    Json list = Json::array();
    const std::vector<Message> history = copyOf(historyOf(call));
    const Greetings greetings(historyOf(call).all());
    for (auto message = history.rbegin(); message != history.rend(); ++message) {
        if (message->with != other.account.id()) continue;
        list.push_back(message->isSent ? describeMessage(call, other, *message, true, greetings.atOnce(*message))
                                       : describeMessage(other, call, *message, false, 1));
    }
    Json answer = describeWriter(other, out::kAvatarThumbnailUrl, false);
    answer[out::kFriendList] = list;
    return answer;
}

/// Everything that the other has written to anyone, newest first, each as one row.
Json listWrittenBy(Call& call) {
    Call other = reachablePlayer(call);
    Json list = Json::array();
    const std::vector<Message> history = copyOf(historyOf(other));
    Greetings greetings(historyOf(other).all());
    for (auto message = history.rbegin(); message != history.rend(); ++message) {
        if (!message->isSent || greetings.isLaterCopy(*message)) continue;
        Json row = describeMessage(other, call, *message, false, greetings.atOnce(*message));
        row.update(describeWriter(other, out::kAvatarThumbnailUrl, false));
        list.push_back(row);
    }
    return {{out::kFriendList, list}};
}

/// Only the player's own copy goes; a greeting sent to several friends at once goes wholly, as it was one row.
Json deleteMessage(Call& call) {
    const int id = call.number(param::kMessageId);
    Rows<Message>& history = historyOf(call);
    const Message* found = history.get(id);
    require(found, "メッセージが見つかりません。");
    const Message message = *found;
    history.eraseIf([&](const Message& other) {
        return other.id == id || (message.isSent && message.isGreeting && other.isSent && other.isGreeting &&
                                  other.sentAt == message.sentAt);
    });
    return Json::object();
}

}  // namespace

void addMessageHistoryRules(Rules& rules) {
    rules.action("messageList", listMessages);
    rules.action("friendMessageMe", listConversation);
    rules.action("friendMessageOthers", listWrittenBy);
    rules.action("deleteMessage", deleteMessage);
}

}  // namespace server
