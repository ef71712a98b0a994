/*
 * Builds the completion request; the mission id is written last and replaces one that `extra`
 * already holds.
 */
#include "Models/Mission/MissionRequests.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {

Variant completeMission(int missionId, VariantMap extra) {
    extra[kMissionId] = missionId;
    return Request::getRequestParam(action::kCompleteMission, std::move(extra));
}

}  // namespace requests
