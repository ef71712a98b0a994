#include "server/features/social/Relations.h"

#include "server/core/Calendar.h"
#include "server/features/social/MessageRules.h"

namespace server {
namespace {

constexpr char kGreeting[] = "ごきげんよう！";
constexpr std::size_t kLongestHistory = 200;

bool hasRequest(const std::vector<Friends::Request>& requests, int userId) {
    return std::ranges::count(requests, userId, &Friends::Request::userId) > 0;
}

void requireOthers(Call& one, Call& other) {
    require(one.account.id() != other.account.id(), "自分自身は選べません。");
}

void addMessage(Call& player, Messages::Message message) {
    Messages& messages = player.state<Messages>();
    message.id = ++messages.lastId;
    messages.history.push_back(std::move(message));
    if (messages.history.size() > kLongestHistory) messages.history.erase(messages.history.begin());
}

void exchange(Call& from, Call& to, const std::string& text, bool isGreeting) {
    addMessage(from,
               {.with = to.account.id(), .isSent = true, .text = text, .sentAt = from.now, .isGreeting = isGreeting});
    addMessage(to, {.with = from.account.id(), .text = text, .sentAt = from.now, .isGreeting = isGreeting});
}

/// A player's black list as the batch has it, or, when the batch has not asked for it, as the store's marks have it:
/// so that nobody's whole friend list is read to see whether she shut one player out.
bool blocks(Call& player, int userId) {
    if (player.account.has<Friends>()) return player.state<Friends>().blackList.contains(userId);
    return player.isMarked(player.account.id(), blockMark(userId));
}

}  // namespace

Friends::Friend* Friends::findFriend(int userId) {
    const auto found = std::ranges::find(friends, userId, &Friend::userId);
    return found == friends.end() ? nullptr : &*found;
}

std::string blockMark(int userId) {
    return "blocks " + std::to_string(userId);
}

bool isBlocked(Call& one, Call& other) {
    return blocks(one, other.account.id()) || blocks(other, one.account.id());
}

void requestFriendship(Call& from, Call& to, const std::string& message) {
    requireOthers(from, to);
    Friends& asking = from.state<Friends>();
    Friends& asked = to.state<Friends>();
    const int fromId = from.account.id(), toId = to.account.id();
    require(!asking.findFriend(toId), "すでにフレンドです。");
    require(!hasRequest(asking.sent, toId) && !hasRequest(asking.received, toId), "すでに申請があります。");
    require(!asked.blackList.contains(fromId) && !asking.blackList.contains(toId), "この方には申請できません。");

    asking.sent.push_back({toId, from.now, message});
    asked.received.push_back({fromId, from.now, message});
}

void befriend(Call& one, Call& other, Time since) {
    requireOthers(one, other);
    Friends& first = one.state<Friends>();
    Friends& second = other.state<Friends>();
    const int oneId = one.account.id(), otherId = other.account.id();
    require(!first.findFriend(otherId), "すでにフレンドです。");

    for (auto [side, id] : {std::pair{&first, otherId}, std::pair{&second, oneId}}) {
        std::erase_if(side->sent, [id](const Friends::Request& request) { return request.userId == id; });
        std::erase_if(side->received, [id](const Friends::Request& request) { return request.userId == id; });
        side->friends.push_back({.userId = id, .since = since});
    }
}

void sendMessage(Call& from, Call& to, const std::string& text) {
    requireOthers(from, to);
    requireWritable(from, to, text);
    exchange(from, to, text, false);
}

void greet(Call& from, Call& friendCall) {
    requireOthers(from, friendCall);
    Friends::Friend* greeted = from.state<Friends>().findFriend(friendCall.account.id());
    require(greeted, "フレンドではありません。");
    require(greeted->greetedOn < gameDay(from.now), "今日はもうあいさつしました。");

    greeted->greetedOn = gameDay(from.now);
    exchange(from, friendCall, kGreeting, true);
}

void recordMilestone(Call& player, const std::string& text) {
    player.state<Milestones>().list.push_back({text, player.now});
}

void addRelationRules(Rules& rules) {
    rules.section<Friends>();
    rules.mark<Friends>([](const Friends& friends) {
        std::vector<std::string> marks;
        for (const int userId : friends.blackList) marks.push_back(blockMark(userId));
        return marks;
    });
    rules.section<Messages>();
    rules.section<Milestones>();
}

}  // namespace server
