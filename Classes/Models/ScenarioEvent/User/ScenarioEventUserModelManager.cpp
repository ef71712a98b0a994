/*
 * Passes the event status answer through a local table: the handler writes it to one row, then
 * reads that row back into the record that callers hold. The record is thus filled from the table
 * alone, never straight from the answer.
 */
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

// One row serves whichever event was asked about last, so an answer overwrites the one before.
constexpr char kTheRow[] = "where id = 1";

Table statusTable() {
    return Model::table(Model::TableType::ScenarioEventUserModel);
}

}  // namespace

ScenarioEventUserModelManager::ScenarioEventUserModelManager() {
    stores(action::kEventStatus, &ScenarioEventUserModelManager::saveEventUserData);
}

void ScenarioEventUserModelManager::saveEventUserData(const VariantMap& data) {
    // Pairs each column with its key in the answer; the column names must match those that
    // `ScenarioEventUserModel::setDataFromMap` reads.
    const Columns columns = {{"entry_flg", out::kEntryFlg},       {"chara_mst_id", out::kCharaMstId},
                             {"user_status", out::kUserStatus},   {"fever_time", out::kFeverTime},
                             {"fever_mst_id", out::kFeverMstId},  {"total_event_p", out::kTotalEventP},
                             {"event_p", out::kEventP},           {"ranking", out::kRanking},
                             {"friend_count", out::kFriendCount}, {"friend_count_max", out::kFriendCountMax},
                             {"clear_count", out::kClearCount},   {"max_clear_count", out::kMaxClearCount},
                             {"route_type", out::kRouteType},     {"rankin_flg", out::kRankinFlg}};
    statusTable().update(data, columns, kTheRow);
    load();
}

void ScenarioEventUserModelManager::load() {
    const VariantMap row = statusTable().row(kTheRow);
    // Without a row the record keeps its earlier values.
    if (row.empty()) return engine::logError("データ取得エラー");
    record_->setDataFromMap(row);
}
