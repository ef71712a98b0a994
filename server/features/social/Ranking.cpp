#include "server/features/social/Ranking.h"

#include <algorithm>

#include "server/features/Profile.h"
#include "server/features/Wardrobe.h"
#include "server/features/social/Portraits.h"
#include "server/features/social/Relations.h"

namespace server {
namespace {

enum Category { kCharm = 0, kElegance = 1 };
constexpr Category kCategories[] = {kCharm, kElegance};
/// The periods, with the keys of their lists. Nobody's score is kept by the day, so all three rank the totals.
constexpr const char* kPeriods[] = {out::kDaily, out::kMonthly, out::kHistory};
/// The places that the top screen shows, those that the list shows, and those in which the player is congratulated.
constexpr int kTopPlaces = 10, kListedPlaces = 100, kRankedPlaces = 3;
constexpr int kFriend = 0, kStranger = 1;

/// The kinds of score (`Rules::score`) of the two rankings.
const char* kindOf(Category category) {
    return category == kCharm ? "charm" : "elegance";
}

/// The first `count` of everyone with a score, best first; equal scores by who played first.
std::vector<int> rank(Call& call, Category category, int count) {
    return call.rankedPlayers(kindOf(category), count);
}

/// A row of the list, from the player's card (`Call::cardsOf`).
Json describe(Call& call, int userId, const Json& card) {
    const bool isFriend = friendsOf(call).contains(userId);
    return {{out::kNickname, card.at(out::kNickname)},
            {out::kCharaMstId, card.at(out::kCharaMstId)},
            {out::kIntroduction, card.at(out::kIntroduction)},
            {out::kAvatarThumbnailUrl, avatarThumbnailUrl(call.address, card.at("picture"))},
            {out::kFriendSearchCode, card.at(out::kFriendSearchCode)},
            {out::kRelevanceType, isFriend ? kFriend : kStranger}};
}

Json rankingTop(Call& call) {
    Json answer = Json::object();
    for (const Category category : kCategories) {
        Json users = Json::array();
        for (const int userId : rank(call, category, kTopPlaces)) {
            Json items = Json::array();
            for (const int itemId : call.other(userId).state<Wardrobe>().room)
                items.push_back({{out::kItemMstId, itemId}});
            users.push_back({{out::kItemList, items}});
        }
        answer[category == kCharm ? out::kAvatarRanking : out::kParameterRanking] = {{out::kUserList, users}};
    }
    return {{out::kRankingList, answer}};
}

Json rankingList(Call& call) {
    const int category = call.number(param::kRankingCategory);
    if (category != kCharm && category != kElegance) throw GameError::badRequest();
    Json users = Json::array();
    const std::vector<int> ranked = rank(call, static_cast<Category>(category), kListedPlaces);
    const std::map<int, Json> cards = call.cardsOf(ranked);
    for (const int userId : ranked) users.push_back(describe(call, userId, cards.at(userId)));
    Json answer = {{out::kRankingCategory, category}};
    for (const char* period : kPeriods) answer[period] = users;
    return answer;
}

/// The player's places on the podium.
Json ownPlaces(Call& call) {
    Json places = Json::array();
    for (const Category category : kCategories) {
        const std::vector<int> ranked = rank(call, category, kRankedPlaces);
        const auto own = std::ranges::find(ranked, call.account.id());
        if (own == ranked.end()) continue;
        const auto place = own - ranked.begin();
        for (int period = 0; period < static_cast<int>(std::size(kPeriods)); ++period)
            places.push_back({{out::kRank, place + 1}, {out::kRankingCategory, category}, {out::kPeriodType, period}});
    }
    return places;
}

}  // namespace

void addRankingRules(Rules& rules) {
    rules.score<Profile>([](const Profile& profile) {
        return Scores{{kindOf(kCharm), profile.charm}, {kindOf(kElegance), profile.totalElegance}};
    });
    rules.action("rankingTop", rankingTop);
    rules.action("rankingList", rankingList);
    rules.action("rankInformation", [](Call& call) { return Json{{out::kRankingList, ownPlaces(call)}}; });
    rules.after("mypage", [](Call& call, Json& answer) { answer[out::kRankFlg] = ownPlaces(call).empty() ? 0 : 1; });
}

}  // namespace server
