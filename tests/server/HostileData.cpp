#include "tests/server/HostileData.h"

namespace server {
namespace {

/// Every key that an action reads from its data.
constexpr const char* kKeys[] = {
    "avatar_type",
    "buy_type",
    "category_type",
    "chara_id",
    "chara_mst_id",
    "cpn_id",
    "entry_flash_id",
    "event_mst_id",
    "friend_key",
    "friend_list",
    "friend_search_code",
    "gacha_mst_id",
    "gacha_play_count",
    "introduction",
    "item_count",
    "item_list",
    "item_mst_id",
    "message",
    "message_id",
    "message_key",
    "mission_id",
    "mission_mst_id",
    "name",
    "nickname",
    "panel_sell_type",
    "present_id",
    "present_list",
    "present_type",
    "ranking_category",
    "review_type",
    "route_type",
    "scene_mst_id",
    "selection",
    "selection_result",
    "sell_panels",
    "shop_item_mst_id",
    "story_type",
    "summary_flg",
    "ticket_mst_id",
    "user_letter_id",
};

/// The same value under every key.
Json everyKey(const Json& value) {
    Json data = Json::object();
    for (const char* key : kKeys) data[key] = value;
    return data;
}

}  // namespace

std::vector<Json> hostileData() {
    const Json junk = Json::array({7,
                                   "x",
                                   Json::object(),
                                   {{"friend_search_code", 5},
                                    {"item_mst_id", "x"},
                                    {"user_present_id", -1},
                                    {"panel_id", Json::array()},
                                    {"panel_count", -5},
                                    {"set_id", nullptr}}});
    std::string hidden = "\u202E";
    while (hidden.size() < 4000) hidden += "薔薇\u200B";
    return {Json::object(),          everyKey("x"),          everyKey(-1),    everyKey(2147483648.0), everyKey(nullptr),
            everyKey(Json::array()), everyKey({{"x", {1}}}), everyKey(1e308), everyKey(hidden),       everyKey(junk)};
}

}  // namespace server
