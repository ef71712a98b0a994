/*
 * Hands out a login calendar's stamps and the presents of campaigns, both tied to the game day.
 * The day hook presses one stamp and forgets which campaigns were taken; using a stamp item
 * presses more. Pressing only raises a counter, and the presents go out when a grant brings the
 * second counter level with it. Campaign presents are sent on the first campaign login of the day.
 */
#include "server/features/DailyGifts.h"

#include <set>

#include "server/features/Items.h"
#include "server/features/PresentBox.h"

namespace server {
namespace {

// The gap between the two counters is what the player is still owed: with 5 stamped and 3 granted,
// days 4 and 5 are due.
struct Stamps {
    static constexpr char kSection[] = "stamps";
    int stamped = 0;
    /// How many of the stamped days have had their reward.
    int granted = 0;
    JSON_FIELDS(Stamps, stamped, granted)
};

struct CampaignVisits {
    static constexpr char kSection[] = "campaigns";
    /// The campaigns whose presents have been taken today.
    std::set<int> taken;
    JSON_FIELDS(CampaignVisits, taken)
};

const Json& calendar(Call& call) {
    return call.masters.list("loginstamp/json/loginstamp.json", "login_mst_list").at(0);
}

int calendarDays(Call& call) {
    return static_cast<int>(calendar(call).at("login_list").size());
}

void stampToday(Call& call) {
    Stamps& stamps = call.state<Stamps>();
    // A calendar starts again only once all its rewards are granted. On a calendar of 10 days, 10
    // granted resets to zero and today becomes stamp 1; 10 stamped but 9 granted stays at 10, and
    // today adds nothing.
    if (stamps.granted >= calendarDays(call)) stamps = {};
    stamps.stamped = std::min(stamps.stamped + 1, calendarDays(call));
}

/// How many stamps a "useItem" presses.
int stampsOfItem(Call& call) {
    const bool isStamp = itemMaster(call, call.number(param::kItemMstId)).at("lv1") == ItemKind::LoginStamp;
    return isStamp ? call.number(param::kItemCount) : 0;
}

// Other items press 0 stamps and so pass. With 8 of 10 days stamped, an item count of 3 is
// refused, as 11 is over 10.
void checkRoomForStamps(Call& call) {
    require(call.state<Stamps>().stamped + stampsOfItem(call) <= calendarDays(call), "これ以上スタンプを押せません。");
}

// Runs after the item's own handler, so a refused use presses nothing. The presents wait for the
// next grant.
void stampByItem(Call& call, Json&) {
    call.state<Stamps>().stamped += stampsOfItem(call);
}

Json grantStamps(Call& call) {
    Stamps& stamps = call.state<Stamps>();
    // The count of granted days doubles as the index of the next one: 3 granted means index 3,
    // which is day 4. A repeated grant finds no gap and sends nothing.
    for (; stamps.granted < stamps.stamped; ++stamps.granted) {
        sendPresent(call, calendar(call).at("login_list").at(stamps.granted).at("present_item_id"));
    }
    return Json::object();
}

Json describeStamps(Call& call) {
    // The game keeps this answer as the state after the grant, although it asks for the grant second.
    if (call.actions.contains("grantLoginstamp")) grantStamps(call);
    const Stamps& stamps = call.state<Stamps>();
    Json pending = Json::array();
    // Days are numbered from 1 here, unlike the index used in `grantStamps`.
    for (int day = stamps.granted + 1; day <= stamps.stamped; ++day)
        pending.push_back({{out::kLoginNumberOfDays, day}});
    return {{out::kLoginstampMstId, calendar(call).at("loginstamp_mst_id")},
            {out::kLoginFlg, pending.empty() ? 0 : 1},
            {out::kLoginCount, stamps.stamped},
            {out::kLoginstampList, pending}};
}

constexpr char kCampaignMaster[] = "roundcampaign/json/roundcampaign.json";

const Json& campaign(Call& call) {
    const Json* entry = call.masters.find(kCampaignMaster, "cpn_id", call.number(param::kCpnId), "round_campaign_list");
    require(entry, "このキャンペーンは開催されていません。");
    return *entry;
}

Json campaignStatus(Call& call) {
    const int id = campaign(call).at("cpn_id");
    return {{out::kCpnId, id},
            {out::kLinkUrl, call.address + campaign(call).at("page").get<std::string>()},
            {out::kTodayGetPresentFlg, call.state<CampaignVisits>().taken.contains(id) ? 1 : 0}};
}

Json campaignLogin(Call& call) {
    const Json& entry = campaign(call);
    Json presents = Json::array();
    // `insert` reports true only for the first login of the day in this campaign. Later ones are
    // answered with an empty present list, not an error.
    if (call.state<CampaignVisits>().taken.insert(entry.at("cpn_id").get<int>()).second) {
        for (const int present : entry.at("login_present_list")) {
            sendPresent(call, present);
            presents.push_back({{out::kPresentMstId, present}});
        }
    }
    return {{out::kCpnId, entry.at("cpn_id")}, {out::kPresentList, presents}};
}

}  // namespace

void addDailyGiftRules(Rules& rules) {
    rules.section<Stamps>();
    rules.section<CampaignVisits>();
    rules.onNewDay([](Call& call) {
        stampToday(call);
        call.state<CampaignVisits>().taken.clear();
    });
    rules.onNewAccount([](Call& call, Preset preset) {
        if (preset != Preset::Regular) return;
        // The day hooks have already pressed today's stamp, so this marks it as granted without
        // sending its present. The campaigns below likewise count as taken until the next game
        // day.
        call.state<Stamps>().granted = call.state<Stamps>().stamped;
        for (const Json& entry : call.masters.list(kCampaignMaster, "round_campaign_list")) {
            call.state<CampaignVisits>().taken.insert(entry.at("cpn_id").get<int>());
        }
    });
    rules.action("loginstamp", describeStamps);
    rules.action("grantLoginstamp", grantStamps);
    // The check and the addition belong together: the first refuses stamps that do not fit before
    // the item is used, the second presses them afterwards.
    rules.before("useItem", checkRoomForStamps);
    rules.after("useItem", stampByItem);
    rules.action("roundCampaignStatus", campaignStatus);
    rules.action("campaignLogin", campaignLogin);
}

}  // namespace server
