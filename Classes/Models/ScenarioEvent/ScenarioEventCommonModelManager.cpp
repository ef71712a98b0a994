/*
 * Builds an event's record by applying its entries in file order, then tests the record's period
 * against the current time. Nothing is kept between calls, so each one asks for the master's
 * entries again.
 */
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"

#include "Models/ScenarioEvent/EventMaster.h"
#include "Models/User/ServerTime.h"

namespace {

constexpr char kMaster[] = "event_common/json/event_common.json";

/// Unlike in the other event masters, a later entry of an event amends an earlier one.
ScenarioEventCommonModel* commonModelIn(const VariantList& entries, int eventId) {
    auto* event = engine::make<ScenarioEventCommonModel>();
    for (const Variant& entry : entries) {
        if (entry.isMap() && getInt(entry.asMap(), "event_id") == eventId) event->setDataFromMap(entry.asMap());
    }
    return event;
}

bool isRunning(const ScenarioEventCommonModel* event) {
    return isAvailableNow(event->getStart(), event->getEnd());
}

}  // namespace

ScenarioEventCommonModel* ScenarioEventCommonModelManager::getScenarioEventCommonModelByScenarioEventID(int eventId) {
    return commonModelIn(eventEntries(kMaster), eventId);
}

bool ScenarioEventCommonModelManager::isAvailableScenarioEvent(int eventId) {
    return isRunning(getScenarioEventCommonModelByScenarioEventID(eventId));
}

std::vector<int> ScenarioEventCommonModelManager::getAvailableScenarioEventIds() {
    const VariantList entries = eventEntries(kMaster);
    std::vector<int> ids = intsFrom(entries, "event_id");
    // Each id is judged by its fully amended record, not by a single entry. If an event's first
    // entry ends at 100 and a later one at 200, the end that counts is 200.
    std::erase_if(ids, [&](int id) { return !isRunning(commonModelIn(entries, id)); });
    return ids;
}
