/*
 * Reads a sale's periods and its list of epilogues from one master entry.
 */
#include "Models/ScenarioEvent/ScenarioEventEpilogueModel.h"

void ScenarioEventEpilogueModel::setDataFromMap(const VariantMap& entry) {
    setEventId(getInt(entry, "event_id"));
    setStartedAt(getInt(entry, "started_at"));
    setEndedAt(getInt(entry, "ended_at"));
    // The start key alone decides whether there is a second period; without it both bounds keep
    // their values.
    if (has(entry, "ex_started_at")) {
        setExStartedAt(getInt(entry, "ex_started_at"));
        setExEndedAt(getInt(entry, "ex_ended_at"));
    }
    setScenarioEventEpilogueItemModelList(recordsFrom<ScenarioEventEpilogueItemModel>(getList(entry, "chara_list")));
}
