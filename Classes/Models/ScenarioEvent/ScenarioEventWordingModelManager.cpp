/*
 * Finds one event's entry in the wording master and makes a record of it, a blank one if the event
 * has no entry.
 */
#include "Models/ScenarioEvent/ScenarioEventWordingModelManager.h"

#include "Models/ScenarioEvent/EventMaster.h"

namespace {
constexpr char kMaster[] = "event_wording/json/event_wording.json";
}  // namespace

ScenarioEventWordingModel* ScenarioEventWordingModelManager::getScenarioEventWordingModelByScenarioEventID(
    int eventId) {
    return recordOrBlank<ScenarioEventWordingModel>(eventEntry(kMaster, eventId));
}
