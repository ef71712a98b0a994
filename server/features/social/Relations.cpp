#include "server/features/social/Relations.h"

#include "server/core/Calendar.h"
#include "server/features/social/MessageRules.h"

namespace server {
namespace {

constexpr char kGreeting[] = "ごきげんよう！";
constexpr std::size_t kLongestHistory = 200;

void requireOthers(Call& one, Call& other) {
    require(one.account.id() != other.account.id(), "自分自身は選べません。");
}

void addMessage(Call& player, Messages::Message message) {
    message.id = ++player.state<Messages>().lastId;
    Rows<Messages::Message>& history = historyOf(player);
    history.add(std::move(message));
    if (history.size() > kLongestHistory) history.eraseFirst();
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

/// Today's greetings and messages, begun afresh on a new day.
Friends::Day& paidToday(Call& player) {
    Friends::Day& paid = player.state<Friends>().paid;
    if (paid.day != gameDay(player.now)) paid = {.day = gameDay(player.now)};
    return paid;
}

}  // namespace

void markGreeted(Call& player, Friends::Friend& known) {
    known.greetedOn = gameDay(player.now);
    paidToday(player).greeted.insert(known.userId);
}

void markMessaged(Call& player, Friends::Friend& known) {
    known.messagedOn = gameDay(player.now);
    paidToday(player).messaged.insert(known.userId);
}

Rows<Friends::Friend>& friendsOf(Call& player) {
    return player.rows(Friends::kFriends);
}

Rows<Friends::Request>& requestsTo(Call& player) {
    return player.rows(Friends::kReceived);
}

Rows<Friends::Request>& requestsFrom(Call& player) {
    return player.rows(Friends::kSent);
}

Rows<Messages::Message>& historyOf(Call& player) {
    return player.rows(Messages::kHistory);
}

std::string blockMark(int userId) {
    return "blocks " + std::to_string(userId);
}

bool isBlocked(Call& one, Call& other) {
    return blocks(one, other.account.id()) || blocks(other, one.account.id());
}

void requestFriendship(Call& from, Call& to, const std::string& message) {
    requireOthers(from, to);
    const Friends& asking = from.state<Friends>();
    const Friends& asked = to.state<Friends>();
    const int fromId = from.account.id(), toId = to.account.id();
    require(!friendsOf(from).contains(toId), "すでにフレンドです。");
    require(!requestsFrom(from).contains(toId) && !requestsTo(from).contains(toId), "すでに申請があります。");
    require(!asked.blackList.contains(fromId) && !asking.blackList.contains(toId), "この方には申請できません。");

    requestsFrom(from).add({toId, from.now, message});
    requestsTo(to).add({fromId, from.now, message});
}

void befriend(Call& one, Call& other, Time since) {
    requireOthers(one, other);
    require(!friendsOf(one).contains(other.account.id()), "すでにフレンドです。");

    for (auto [side, id] : {std::pair{&one, other.account.id()}, std::pair{&other, one.account.id()}}) {
        requestsFrom(*side).erase(id);
        requestsTo(*side).erase(id);
        const Friends::Day& paid = paidToday(*side);
        friendsOf(*side).add({.userId = id,
                              .since = since,
                              .greetedOn = paid.greeted.contains(id) ? paid.day : 0,
                              .messagedOn = paid.messaged.contains(id) ? paid.day : 0});
    }
}

void sendMessage(Call& from, Call& to, const std::string& text, const TextRule& rule) {
    requireOthers(from, to);
    requireWritable(from, to, text, rule);
    exchange(from, to, text, false);
}

void greet(Call& from, Call& friendCall) {
    requireOthers(from, friendCall);
    Friends::Friend* greeted = friendsOf(from).find(friendCall.account.id());
    require(greeted, "フレンドではありません。");
    require(greeted->greetedOn < gameDay(from.now), "今日はもうあいさつしました。");

    markGreeted(from, *greeted);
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
    rules.rows<Friends>(Friends::kFriends);
    rules.rows<Friends>(Friends::kReceived);
    rules.rows<Friends>(Friends::kSent);
    rules.section<Messages>();
    rules.rows<Messages>(Messages::kHistory);
    rules.section<Milestones>();
}

}  // namespace server
