#include "server/features/social/Social.h"

#include "server/features/social/Relations.h"
#include "server/features/social/SeededWorld.h"

namespace server {

void addSocialRules(Rules& rules) {
    addRelationRules(rules);
    addSeededWorldRules(rules);
    rules.action("friendList", [](Call& call) {
        return Json{{"friend_key", call.number("friend_key")}, {"friend_list", Json::array()}};
    });
    rules.action("friendProgress", [](Call&) { return Json{{"history", Json::array()}}; });
    rules.action("blacklist", [](Call&) { return Json{{"black_list", Json::array()}}; });
    rules.action("messageList", [](Call& call) {
        return Json{{"message_key", call.number("message_key")}, {"message_list", Json::array()}};
    });
    rules.after("status",
                [](Call& call, Json& answer) { answer["friend_count"] = call.state<Friends>().friends.size(); });
}

}  // namespace server
