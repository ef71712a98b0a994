/*
 * Holds the letters, stills and special stories that the player has collected, and answers the
 * three actions that list them. A new regular account starts with two letters and one special
 * story.
 */
#include "server/features/Keepsakes.h"

namespace server {
namespace {

// One object for each id, in ascending order as the set keeps them; an empty set gives an empty
// array.
Json listOf(const std::set<int>& ids, const char* key) {
    Json list = Json::array();
    for (const int id : ids) list.push_back({{key, id}});
    return list;
}

Json listLetters(Call& call) {
    Json list = Json::array();
    // The master id doubles as the player's own number for the letter, which is unique because
    // `giveLetter` adds no id twice.
    for (const auto& [id, arrival] : call.state<Keepsakes>().letters)
        list.push_back({{out::kLetterMstId, id}, {out::kUserLetterId, id}, {out::kReceiptDate, arrival}});
    return {{out::kLetterList, list}};
}

}  // namespace

void giveLetter(Call& call, int letterId) {
    auto& letters = call.state<Keepsakes>().letters;
    // A repeated letter keeps its first arrival time and its place in the list.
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
        return Json{{out::kStillList, listOf(call.state<Keepsakes>().stills, out::kStillMstId)}};
    });
    rules.action("specialStory", [](Call& call) {
        return Json{{out::kStoryList, listOf(call.state<Keepsakes>().specialStories, out::kSpecialStoryMstId)}};
    });
}

}  // namespace server
