#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"

namespace {

constexpr char kTheRow[] = "where id = 1";

Table statusTable() {
    return Model::table(Model::TableType::ScenarioEventUserModel);
}

}  // namespace

ScenarioEventUserModelManager::ScenarioEventUserModelManager() {
    stores(action::kEventStatus, &ScenarioEventUserModelManager::saveEventUserData);
}

void ScenarioEventUserModelManager::saveEventUserData(const VariantMap& data) {
    const Columns columns = {"entry_flg",     "chara_mst_id",    "user_status", "fever_time",   "fever_mst_id",
                             "total_event_p", "event_p",         "ranking",     "friend_count", "friend_count_max",
                             "clear_count",   "max_clear_count", "route_type",  "rankin_flg"};
    statusTable().update(data, columns, kTheRow);
    load();
}

void ScenarioEventUserModelManager::load() {
    const VariantMap row = statusTable().row(kTheRow);
    if (row.empty()) return engine::logError("データ取得エラー");
    record_->setDataFromMap(row);
}
