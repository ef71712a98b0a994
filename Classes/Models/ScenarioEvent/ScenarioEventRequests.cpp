/*
 * Builds request parameters that carry an event id, singly or as a batch.
 */
#include "Models/ScenarioEvent/ScenarioEventRequests.h"

#include "UtilClasses/Network/Request.h"

namespace requests {

Variant inEvent(const std::string& action, int eventId, VariantMap data) {
    // Set last, so it replaces an event id already in `data`.
    data[kEventId] = eventId;
    return Request::getRequestParam(action, std::move(data));
}

void appendInEvent(VariantList& batch, std::initializer_list<const char*> actions, int eventId) {
    for (const char* action : actions) batch.push_back(inEvent(action, eventId));
}

}  // namespace requests
