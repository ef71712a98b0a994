#include "server/features/social/Friendship.h"

#include "server/core/Calendar.h"
#include "server/features/Profile.h"
#include "server/features/Wardrobe.h"
#include "server/features/social/Portraits.h"
#include "server/features/social/Relations.h"
#include "server/features/story/Story.h"

namespace server {
namespace {

// The refusals that the game tells apart.
constexpr int kOtherIsFull = 425;
constexpr int kNotAllowed = 422;
constexpr int kOwnLimit = 493;
constexpr int kOwnLimitForAll = 494;
constexpr int kOwnLimitForOne = 495;

enum FriendKey { kFriends = 1, kReceived = 2, kSent = 3, kRecommended = 4 };
enum FriendStatus { kStranger = 0, kFriend = 1, kAskedMe = 2, kIAsked = 3 };
constexpr int kMostRecommended = 10;
/// The players looked at at once for the recommended ones.
constexpr int kRecommendedPage = 50;
constexpr int kGreetingGold = 10;
/// The first message of a game day to a friend pays as much as a greeting.
constexpr int kMessageGold = 10;
constexpr std::size_t kLongestProgress = 30;

std::ptrdiff_t friendCount(Call& player) {
    return static_cast<std::ptrdiff_t>(friendsOf(player).size());
}

bool isFull(Call& player) {
    return friendCount(player) >= player.state<Profile>().friendLimit;
}

/// What every list says of a player, from her card (`Call::cardsOf`).
Json describe(Call& call, Json card) {
    const std::string url = avatarThumbnailUrl(call.address, card.value("picture", ""));
    card.erase("picture");
    card[out::kAvatarImgUrl] = card[out::kAvatarThumbnailUrl] = url;
    return card;
}

/// The same of several players, in their order, each with what the list adds; fails the batch when one is not there.
Json describeAll(Call& call, const std::vector<std::pair<int, Json>>& players) {
    std::vector<int> ids;
    for (const auto& [userId, extra] : players) ids.push_back(userId);
    std::map<int, Json> cards = call.cardsOf(ids);
    // A card that no other row needs is taken rather than copied.
    const bool isEachOnce = std::set(ids.begin(), ids.end()).size() == ids.size();
    Json list = Json::array();
    for (const auto& [userId, extra] : players) {
        const auto card = cards.find(userId);
        require(card != cards.end(), "プレイヤーが見つかりません。");
        Json row = describe(call, isEachOnce ? std::move(card->second) : card->second);
        row.update(extra);
        list.push_back(std::move(row));
    }
    return list;
}

/// The other players named by the request's "friend_list", each once. No screen names more players than the player
/// may have friends, or has, which bounds what one request makes the server look up.
std::vector<Call> listedPlayers(Call& call) {
    const Json& listed = call.list(param::kFriendList);
    const auto most = std::max<std::ptrdiff_t>({call.state<Profile>().friendLimit, friendCount(call), 1});
    require(std::ssize(listed) <= most, "一度に選べる人数を超えています。", status::kBadRequest);
    std::vector<Call> players;
    std::set<int> seen;
    for (const Json& entry : listed) {
        Call other = call.other(call.textInEntry(entry, param::kFriendSearchCode));
        require(other.account.id() != call.account.id(), "自分自身は選べません。", kNotAllowed);
        if (seen.insert(other.account.id()).second) players.push_back(other);
    }
    return players;
}

/// A friend, or asked or asking to be one.
bool isKnown(Call& call, int userId) {
    return friendsOf(call).contains(userId) || requestsFrom(call).contains(userId) || requestsTo(call).contains(userId);
}

Call namedPlayer(Call& call) {
    Call other = call.other(call.text(param::kFriendSearchCode));
    require(other.account.id() != call.account.id(), "自分自身は選べません。", kNotAllowed);
    return other;
}

Json listFriends(Call& call) {
    const int key = call.number(param::kFriendKey);
    std::vector<std::pair<int, Json>> players;
    switch (key) {
        case kFriends:
            for (const Friends::Friend* known : friendsOf(call).all()) {
                players.emplace_back(known->userId,
                                     Json{{out::kFriendDate, known->since},
                                          {out::kGreetingFlg, known->greetedOn >= gameDay(call.now) ? 1 : 0},
                                          {out::kMessageFlg, known->messagedOn >= gameDay(call.now) ? 1 : 0}});
            }
            break;
        case kReceived:
            for (const Friends::Request* request : requestsTo(call).all())
                players.emplace_back(request->userId,
                                     Json{{out::kRequestDate, request->sentAt}, {out::kMessage, request->message}});
            break;
        case kSent:
            for (const Friends::Request* request : requestsFrom(call).all())
                players.emplace_back(request->userId, Json{{out::kRequestDate, request->sentAt}});
            break;
        case kRecommended:
            // Everyone, seeded or not, who has played last; but the player, those she knows and those who shut her out.
            for (int skip = 0; std::ssize(players) < kMostRecommended; skip += kRecommendedPage) {
                const std::vector<int> page = call.playersByLastPlayed(kRecommendedPage, skip);
                for (const int userId : page) {
                    if (userId == call.account.id() || isKnown(call, userId) || std::ssize(players) >= kMostRecommended)
                        continue;
                    if (Call other = call.other(userId); !isBlocked(call, other))
                        players.emplace_back(userId, Json::object());
                }
                if (std::ssize(page) < kRecommendedPage) break;
            }
            break;
        default: throw GameError::badRequest();
    }
    return {{out::kFriendKey, key}, {out::kFriendList, describeAll(call, players)}};
}

/// Refuses anyone who is on either side's black list.
Json describeStatus(Call& call) {
    Call other = call.other(call.text(param::kFriendSearchCode));
    require(!isBlocked(call, other), "ブラックリストユーザです。", kNotAllowed);
    const int id = other.account.id();
    const Friends::Friend* known = friendsOf(call).get(id);
    const int status = known                             ? kFriend
                       : requestsTo(call).contains(id)   ? kAskedMe
                       : requestsFrom(call).contains(id) ? kIAsked
                                                         : kStranger;
    Json answer = describeAll(call, {{id, Json::object()}})[0];
    answer[out::kFriendStatus] = status;
    answer[out::kGreetingFlg] = known && known->greetedOn >= gameDay(call.now) ? 1 : 0;
    answer[out::kAvatarItemList] = Json::array();
    for (const int itemId : other.state<Wardrobe>().room)
        answer[out::kAvatarItemList].push_back({{out::kItemMstId, itemId}});
    const std::vector<Story::Clear>& clears = other.state<Story>().clears;
    answer[out::kEndingName] = clears.empty() ? "" : clears.back().name;
    answer[out::kClearCount] = clears.size();
    return answer;
}

Json requestFriends(Call& call) {
    for (Call& other : listedPlayers(call)) {
        require(!isBlocked(call, other) && !isKnown(call, other.account.id()), "この方にはフレンド申請できません。",
                kNotAllowed);
        require(!isFull(call), "フレンド人数が上限に達しています。", kOwnLimit);
        require(!isFull(other), "相手のフレンド人数が上限に達しています。", kOtherIsFull);
        requestFriendship(call, other, "");
    }
    return Json::object();
}

Json withdrawRequests(Call& call) {
    std::vector<Call> players = listedPlayers(call);
    for (Call& other : players)
        require(requestsFrom(call).contains(other.account.id()), "申請が見つかりません。", kNotAllowed);
    for (Call& other : players) {
        requestsFrom(call).erase(other.account.id());
        requestsTo(other).erase(call.account.id());
    }
    return Json::object();
}

Json acceptRequests(Call& call) {
    const bool isAll = call.number(param::kSummaryFlg, 0) == 1;
    std::vector<Call> players = listedPlayers(call);
    for (Call& other : players) {
        require(requestsTo(call).contains(other.account.id()) && !isBlocked(call, other), "申請が見つかりません。",
                kNotAllowed);
        require(!isFull(other), "相手のフレンド人数が上限に達しています。", kOtherIsFull);
    }
    require(friendCount(call) + std::ssize(players) <= call.state<Profile>().friendLimit,
            "フレンド人数が上限に達しています。", isAll ? kOwnLimitForAll : kOwnLimitForOne);
    for (Call& other : players) befriend(call, other, call.now);
    return Json::object();
}

Json refuseRequests(Call& call) {
    std::vector<Call> players = listedPlayers(call);
    for (Call& other : players)
        require(requestsTo(call).contains(other.account.id()), "申請が見つかりません。", kNotAllowed);
    for (Call& other : players) {
        requestsTo(call).erase(other.account.id());
        requestsFrom(other).erase(call.account.id());
    }
    return Json::object();
}

/// Whatever tied the two together goes, on both sides: friendship, requests and the messages between them.
void separate(Call& one, Call& other) {
    for (auto [from, to] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        const int id = to->account.id();
        friendsOf(*from).erase(id);
        requestsFrom(*from).erase(id);
        requestsTo(*from).erase(id);
        historyOf(*from).eraseIf([id](const Messages::Message& message) { return message.with == id; });
    }
}

/// The two are friends no longer; what they said to each other stays.
Json unfriend(Call& call) {
    for (Call& other : listedPlayers(call)) {
        require(friendsOf(call).contains(other.account.id()), "フレンドではありません。", kNotAllowed);
        friendsOf(call).erase(other.account.id());
        friendsOf(other).erase(call.account.id());
    }
    return Json::object();
}

Json blackList(Call& call) {
    for (Call& other : listedPlayers(call)) {
        separate(call, other);
        call.state<Friends>().blackList.insert(other.account.id());
    }
    return Json::object();
}

Json forgive(Call& call) {
    std::vector<Call> players = listedPlayers(call);
    std::set<int>& blackList = call.state<Friends>().blackList;
    for (Call& other : players)
        require(blackList.contains(other.account.id()), "ブラックリストにいません。", kNotAllowed);
    for (Call& other : players) blackList.erase(other.account.id());
    return Json::object();
}

Json listBlackList(Call& call) {
    std::vector<std::pair<int, Json>> players;
    for (const int userId : call.state<Friends>().blackList) players.emplace_back(userId, Json::object());
    return {{out::kBlackList, describeAll(call, players)}};
}

/// Whether the message is the one that goes with the player's own request, which the game sends in the request's batch:
/// the first after it to one who is no friend yet, and no reply.
bool isRequestMessage(Call& call, Call& other) {
    const Friends::Request* request = requestsFrom(call).get(other.account.id());
    return request && request->message.empty() && !call.has(param::kMessageId) &&
           !friendsOf(call).contains(other.account.id());
}

/// To anyone who has not shut the player out. A message that follows the player's own request goes with it. The
/// first one of the day to a friend pays a little gold.
Json writeMessage(Call& call) {
    Call other = namedPlayer(call);
    const std::string text = call.text(param::kMessage);
    require(!isBlocked(call, other), "この方にはメッセージを送れません。", kNotAllowed);
    sendMessage(call, other, text, isRequestMessage(call, other) ? text_rules::kRequestMessage : text_rules::kMessage);
    if (Friends::Friend* known = friendsOf(call).find(other.account.id());
        known && known->messagedOn < gameDay(call.now)) {
        markMessaged(call, *known);
        call.state<Profile>().gold += kMessageGold;
    }
    for (auto [side, id] :
         {std::pair{&requestsFrom(call), other.account.id()}, std::pair{&requestsTo(other), call.account.id()}}) {
        Friends::Request* request = side->find(id);
        if (request && request->message.empty()) request->message = text;
    }
    return Json::object();
}

/// Each friend once a game day; every greeting pays a little gold.
Json greetFriends(Call& call) {
    std::vector<Call> friends = listedPlayers(call);
    for (Call& other : friends) {
        const Friends::Friend* known = friendsOf(call).get(other.account.id());
        require(known, "フレンドではありません。", kNotAllowed);
        require(known->greetedOn < gameDay(call.now), "今日はもうあいさつしました。", kNotAllowed);
    }
    for (Call& other : friends) {
        greet(call, other);
        call.state<Profile>().gold += kGreetingGold;
    }
    return Json::object();
}

/// What the friends have reached, newest first.
Json listProgress(Call& call) {
    std::vector<std::pair<Time, Json>> entries;
    for (const Friends::Friend* known : friendsOf(call).all()) {
        Call other = call.other(known->userId);
        for (const Milestones::Milestone& milestone : other.state<Milestones>().list) {
            entries.emplace_back(milestone.at, Json{{out::kFriendSearchCode, other.account.code()},
                                                    {out::kText, milestone.text},
                                                    {out::kTimestamp, milestone.at}});
        }
    }
    std::ranges::stable_sort(entries, std::greater{}, &std::pair<Time, Json>::first);
    Json history = Json::array();
    for (auto& [at, entry] : entries) {
        if (history.size() == kLongestProgress) break;
        history.push_back(std::move(entry));
    }
    return {{out::kHistory, history}};
}

}  // namespace

void addFriendshipRules(Rules& rules) {
    rules.card<Profile>([](const Profile& profile) {
        return Json{{out::kNickname, profile.nickname},      {out::kIntroduction, profile.introduction},
                    {out::kCharaMstId, profile.partner},     {out::kAvatarPoint, profile.charm},
                    {out::kMinigamePoint, profile.elegance}, {out::kTotalMinigamePoint, profile.totalElegance}};
    });
    rules.card<Portrait>([](const Portrait& portrait) { return Json{{"picture", portrait.picture}}; });
    rules.card<Milestones>([](const Milestones& milestones) {
        return Json{{out::kProgress, milestones.list.empty() ? "" : milestones.list.back().text}};
    });
    rules.count(Friends::kFriends, out::kFriendCount);
    rules.action("friendList", listFriends);
    rules.action("userStatus", describeStatus);
    rules.action("friendRequest", requestFriends);
    rules.action("friendCancel", withdrawRequests);
    rules.action("friendApproval", acceptRequests);
    rules.action("friendRefuse", refuseRequests);
    rules.action("deleteFriend", unfriend);
    rules.action("addBlacklist", blackList);
    rules.action("deleteBlacklist", forgive);
    rules.action("blacklist", listBlackList);
    rules.action("sendMessage", writeMessage);
    rules.action("sendGreeting", greetFriends);
    rules.action("friendProgress", listProgress);
}

}  // namespace server
