/*
 * Reads the fever master by event: the whole list, one fever by id, or a text that belongs to the
 * event as a whole.
 */
#include "Models/ScenarioEvent/ScenarioEventFeverModelManager.h"

#include "Models/ScenarioEvent/EventMaster.h"

namespace {
constexpr char kMaster[] = "event_fever/json/event_fever.json";
}  // namespace

RefList<ScenarioEventFeverModel> ScenarioEventFeverModelManager::getScenarioEventFeverModelListByScenarioEventID(
    int eventId) {
    return eventRecords<ScenarioEventFeverModel>(kMaster, eventId, "fever_list");
}

ScenarioEventFeverModel* ScenarioEventFeverModelManager::getScenarioEventFeverModelByFeverID(int eventId, int feverId) {
    return eventRecord<ScenarioEventFeverModel>(kMaster, eventId, "fever_list", "fever_id", feverId);
}

// This text sits on the event's entry itself, beside "fever_list", so no fever id is needed.
std::string ScenarioEventFeverModelManager::getFirstCharacterSelectTextByScenarioEventID(int eventId) {
    return getString(eventEntry(kMaster, eventId), "first_chara_select_text");
}
