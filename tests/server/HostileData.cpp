/*
 * Builds ten payloads, nine of which put one bad value under every parameter name in the
 * protocol's action table. Because the keys come from that table, a parameter added there is
 * covered without a change here.
 */
#include "tests/server/HostileData.h"

#include <span>

#include "Protocol.h"

namespace server {
namespace {

/// The same value under every key that an action of the protocol reads.
Json everyKey(const Json& value) {
    Json data = Json::object();
    for (const protocol::Action& action : protocol::kActions) {
        // Actions that share a parameter name write the same key again with the same value.
        for (const protocol::Parameter& parameter : std::span(action.parameters, action.parameterCount))
            data[parameter.key->name] = value;
    }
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
    // The size counts bytes: from 3, each round adds 9, so 445 rounds end at 4008.
    std::string hidden = "\u202E";
    while (hidden.size() < 4000) hidden += "薔薇\u200B";
    return {Json::object(),          everyKey("x"),          everyKey(-1),    everyKey(2147483648.0), everyKey(nullptr),
            everyKey(Json::array()), everyKey({{"x", {1}}}), everyKey(1e308), everyKey(hidden),       everyKey(junk)};
}

}  // namespace server
