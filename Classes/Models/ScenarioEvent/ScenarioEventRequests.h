#pragma once

#include "Protocol.h"
#include "UtilClasses/Prelude.h"

/// The requests about an event, which all name it by its "event_mst_id"; the event's stores read their answers.
namespace requests {

inline constexpr const char* kEventId = protocol::key::kEventMstId;

/// `action` about the event `eventId`, with `data` besides.
Variant inEvent(const std::string& action, int eventId, VariantMap data = {});
/// `inEvent` for each of `actions`, in their order, at the end of `batch`.
void appendInEvent(VariantList& batch, std::initializer_list<const char*> actions, int eventId);

}  // namespace requests
