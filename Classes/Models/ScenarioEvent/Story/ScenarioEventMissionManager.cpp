/*
 * Looks up an avatar gate by its mission id in a JSON master.
 */
#include "Models/ScenarioEvent/Story/ScenarioEventMissionManager.h"

#include "Models/ScenarioEvent/EventMaster.h"
#include "UtilClasses/JsonUtils.h"

namespace {
constexpr char kMaster[] = "event_mission/json/event_avatar_mission.json";
}  // namespace

ScenarioEventAvatarCheckModel* ScenarioEventMissionManager::getScenarioEventAvatarCheckModelByID(int missionId) {
    const VariantMap mission = entryWithId(JsonUtils::getVectorFromFilePath(kMaster), "mission_id", missionId);
    // Logging does not end the call: the empty map still goes on to make the record.
    if (mission.empty()) engine::logError("データ取得エラー");
    return recordFrom<ScenarioEventAvatarCheckModel>(mission);
}
