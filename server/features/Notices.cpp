#include "server/features/Notices.h"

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

}  // namespace

void addNoticeRules(Rules& rules) {
    rules.action("news", [](Call& call) { return Json{{"info_list", currentEntries(call, "news/json/news.json")}}; });
    rules.action("bannerList", [](Call& call) {
        return Json{{"banner_list", currentEntries(call, "banner/json/banner.json")}};
    });
    // Nothing here depends on what the player said to the review reminder.
    rules.action("setReviewing", [](Call&) { return Json::object(); });
    // Asked for at every start or after every ticket, and empty until their features have rules.
    for (const char* action :
         {"getEntryFlash", "combinedsaleList", "loginstamp", "roundCampaignStatus", "newcomerTop", "getGacha"}) {
        rules.action(action, [](Call&) { return Json::object(); });
    }
}

}  // namespace server
