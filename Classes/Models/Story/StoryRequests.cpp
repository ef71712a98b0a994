/*
 * Builds the "peeping" request from a character's id and the kind of ticket, sent as its enum
 * number.
 */
#include "Models/Story/StoryRequests.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {

Variant peeping(int charaId, PeepingType type) {
    return Request::getRequestParam(
        action::kPeeping, {{protocol::key::kCharaMstId, charaId}, {protocol::key::kStoryType, static_cast<int>(type)}});
}

}  // namespace requests
