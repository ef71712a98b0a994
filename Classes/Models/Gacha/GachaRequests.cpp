/*
 * Builds the requests for both kinds of draw through one helper, so that they differ only in the
 * action and send the gacha's id and the number of draws under the same keys.
 */
#include "Models/Gacha/GachaRequests.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {
namespace {

Variant draw(const char* action, int gachaId, int count) {
    return Request::getRequestParam(action,
                                    {{protocol::key::kGachaMstId, gachaId}, {protocol::key::kGachaPlayCount, count}});
}

}  // namespace

Variant drawGacha(int gachaId, int count) {
    return draw(action::kSetGacha, gachaId, count);
}

Variant drawEventGacha(int gachaId, int count) {
    return draw(action::kSetSpecialGacha, gachaId, count);
}

}  // namespace requests
