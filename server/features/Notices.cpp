#include "server/features/Notices.h"

#include "server/core/Calendar.h"
#include "server/features/Profile.h"

namespace server {
namespace {

/// The entries in a master's lists that are in their period.
Json currentEntries(Call& call, const char* master) {
    Json current = Json::array();
    for (const Json& list : call.masters.file(master)) {
        std::ranges::copy_if(list, std::back_inserter(current),
                             [&](const Json& entry) { return call.isCurrent(entry); });
    }
    return current;
}

/// The current news. One that gives "days_ago" instead of a start is dated that many days before now, so that the
/// sample's news are recent in any year.
Json listNews(Call& call) {
    Json news = currentEntries(call, "news/json/news.json");
    for (Json& entry : news) {
        if (entry.contains("days_ago")) entry[out::kStart] = call.now - entry["days_ago"].get<Time>() * kSecondsPerDay;
    }
    return news;
}

constexpr char kEntryFlashMaster[] = "entryflash/json/entryflash.json";

struct EntryFlashes {
    static constexpr char kSection[] = "entryFlashes";
    std::set<int> read;
    JSON_FIELDS(EntryFlashes, read)
};

/// For each place, the first flash that is unread and due: a player is shown one from a certain day of play on.
Json listEntryFlashes(Call& call) {
    const int day = gameDay(call.now) - gameDay(call.state<Profile>().createdAt) + 1;
    Json places = Json::object();
    for (const Json& flash : call.masters.list(kEntryFlashMaster)) {
        const bool isRead = call.state<EntryFlashes>().read.contains(flash.at("entry_flash_id"));
        if (!isRead && flash.at("from_day") <= day && call.isCurrent(flash)) places.emplace(flash.at("place"), flash);
    }
    return places;
}

}  // namespace

void addNoticeRules(Rules& rules) {
    rules.section<EntryFlashes>();
    rules.action("news", [](Call& call) { return Json{{out::kInfoList, listNews(call)}}; });
    rules.action("bannerList", [](Call& call) {
        return Json{{out::kBannerList, currentEntries(call, "banner/json/banner.json")}};
    });
    // Nothing here depends on what the player said to the review reminder, but it must be one of its answers.
    rules.action("setReviewing", [](Call& call) {
        const int selection = call.number(param::kSelectionResult), type = call.number(param::kReviewType);
        if (selection < 1 || selection > 3 || (type != 1 && type != 2)) throw GameError::badRequest();
        return Json::object();
    });
    rules.action("getEntryFlash", listEntryFlashes);
    rules.action("setReadEntryFlash", [](Call& call) {
        const int id = call.number(param::kEntryFlashId);
        require(call.masters.find(kEntryFlashMaster, "entry_flash_id", id), "この演出はありません。");
        call.state<EntryFlashes>().read.insert(id);
        return Json::object();
    });
    rules.onNewAccount([](Call& call, Preset preset) {
        if (preset != Preset::Regular) return;
        for (const Json& flash : call.masters.list(kEntryFlashMaster)) {
            call.state<EntryFlashes>().read.insert(flash.at("entry_flash_id").get<int>());
        }
    });
}

}  // namespace server
