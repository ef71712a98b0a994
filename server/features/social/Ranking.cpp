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
constexpr const char* kPeriods[] = {"daily", "monthly", "history"};
/// The places that the top screen shows, and those in which the player is congratulated.
constexpr std::size_t kTopPlaces = 10, kRankedPlaces = 3;
constexpr int kFriend = 0, kStranger = 1;

struct Ranked {
    int userId = 0;
    int score = 0;
};

int scoreOf(Call& player, Category category) {
    const Profile& profile = player.state<Profile>();
    return category == kCharm ? profile.charm : profile.totalElegance;
}

/// Everyone with a score, best first; equal scores by who played first.
std::vector<Ranked> rank(Call& call, Category category) {
    std::vector<int> ids = call.seededPlayers();
    if (std::ranges::find(ids, call.account.id()) == ids.end()) ids.push_back(call.account.id());
    std::vector<Ranked> ranked;
    for (const int id : ids) {
        Call player = call.other(id);
        if (const int score = scoreOf(player, category); score > 0) ranked.push_back({id, score});
    }
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        return a.score != b.score ? a.score > b.score : a.userId < b.userId;
    });
    return ranked;
}

Json describe(Call& call, int userId) {
    Call player = call.other(userId);
    const Profile& profile = player.state<Profile>();
    const bool isFriend = call.state<Friends>().findFriend(userId) != nullptr;
    return {{"nickname", profile.nickname},
            {"chara_mst_id", profile.partner},
            {"introduction", profile.introduction},
            {"avatar_thumbnail_url", avatarThumbnailUrl(player)},
            {"friend_search_code", player.account.code()},
            {"relevance_type", isFriend ? kFriend : kStranger}};
}

Json rankingTop(Call& call) {
    Json answer = Json::object();
    for (const Category category : kCategories) {
        Json users = Json::array();
        const std::vector<Ranked> ranked = rank(call, category);
        for (std::size_t place = 0; place < std::min(ranked.size(), kTopPlaces); ++place) {
            Json items = Json::array();
            for (const int itemId : call.other(ranked[place].userId).state<Wardrobe>().room)
                items.push_back({{"item_mst_id", itemId}});
            users.push_back({{"item_list", items}});
        }
        answer[category == kCharm ? "avatar_ranking" : "parameter_ranking"] = {{"user_list", users}};
    }
    return {{"ranking_list", answer}};
}

Json rankingList(Call& call) {
    const int category = call.number("ranking_category");
    if (category != kCharm && category != kElegance) throw GameError::badRequest();
    Json users = Json::array();
    for (const Ranked& ranked : rank(call, static_cast<Category>(category)))
        users.push_back(describe(call, ranked.userId));
    Json answer = {{"ranking_category", category}};
    for (const char* period : kPeriods) answer[period] = users;
    return answer;
}

/// The player's places on the podium.
Json ownPlaces(Call& call) {
    Json places = Json::array();
    for (const Category category : kCategories) {
        const std::vector<Ranked> ranked = rank(call, category);
        const auto own = std::ranges::find(ranked, call.account.id(), &Ranked::userId);
        const auto place = static_cast<std::size_t>(own - ranked.begin());
        if (own == ranked.end() || place >= kRankedPlaces) continue;
        for (int period = 0; period < static_cast<int>(std::size(kPeriods)); ++period)
            places.push_back({{"rank", place + 1}, {"ranking_category", category}, {"period_type", period}});
    }
    return places;
}

}  // namespace

void addRankingRules(Rules& rules) {
    rules.action("rankingTop", rankingTop);
    rules.action("rankingList", rankingList);
    rules.action("rankInformation", [](Call& call) { return Json{{"ranking_list", ownPlaces(call)}}; });
    rules.after("mypage", [](Call& call, Json& answer) { answer["rank_flg"] = ownPlaces(call).empty() ? 0 : 1; });
}

}  // namespace server
