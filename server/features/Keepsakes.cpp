#include "server/features/Keepsakes.h"

namespace server {
namespace {

Json listOf(const std::set<int>& ids, const char* key) {
    Json list = Json::array();
    for (const int id : ids) list.push_back({{key, id}});
    return list;
}

Json listLetters(Call& call) {
    Json list = Json::array();
    for (const auto& [id, arrival] : call.state<Keepsakes>().letters)
        list.push_back({{"letter_mst_id", id}, {"user_letter_id", id}, {"receipt_date", arrival}});
    return {{"letter_list", list}};
}

}  // namespace

void giveLetter(Call& call, int letterId) {
    auto& letters = call.state<Keepsakes>().letters;
    if (std::ranges::count(letters, letterId, &std::pair<int, Time>::first) == 0)
        letters.emplace_back(letterId, call.now);
}

void addKeepsakeRules(Rules& rules) {
    rules.section<Keepsakes>();
    rules.onNewAccount([](Call& call, Preset preset) {
        // The welcome, and the first lead's letter of his first chapter; and the special story of his gacha.
        constexpr int kLetters[] = {1, 101};
        constexpr int kGachaStory = 102;
        if (preset != Preset::Regular) return;
        for (const int letterId : kLetters) giveLetter(call, letterId);
        call.state<Keepsakes>().specialStories.insert(kGachaStory);
    });
    rules.action("letter", listLetters);
    rules.action("still", [](Call& call) {
        return Json{{"still_list", listOf(call.state<Keepsakes>().stills, "still_mst_id")}};
    });
    rules.action("specialStory", [](Call& call) {
        return Json{{"story_list", listOf(call.state<Keepsakes>().specialStories, "special_story_mst_id")}};
    });
}

}  // namespace server
