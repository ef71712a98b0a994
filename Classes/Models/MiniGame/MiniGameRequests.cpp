/*
 * Builds the parameters of a training against a rival, named by friend code, and of the reply to a
 * challenge, sent as 1 for yes and 0 for no.
 */
#include "Models/MiniGame/MiniGameRequests.h"

#include "Models/Friend/FriendRequests.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {

Variant setMinigame(const std::string& rivalCode) {
    return Request::getRequestParam(action::kSetMinigame, {{kFriendSearchCode, rivalCode}});
}

Variant minigameChallenge(bool isAccepted) {
    return Request::getRequestParam(action::kMinigameChallenge, {{protocol::key::kSelection, isAccepted ? 1 : 0}});
}

}  // namespace requests
