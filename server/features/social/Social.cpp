#include "server/features/social/Social.h"

#include "server/features/social/Friendship.h"
#include "server/features/social/MessageHistory.h"
#include "server/features/social/Portraits.h"
#include "server/features/social/Relations.h"
#include "server/features/social/SeededWorld.h"

namespace server {

void addSocialRules(Rules& rules) {
    addRelationRules(rules);
    addSeededWorldRules(rules);
    addFriendshipRules(rules);
    addMessageHistoryRules(rules);
    addPortraitRules(rules);
    // From the card, which spares a small batch the whole friend list.
    rules.after("status", [](Call& call, Json& answer) {
        answer[out::kFriendCount] = call.cardsOf({call.account.id()}).at(call.account.id()).at(out::kFriendCount);
    });
}

}  // namespace server
