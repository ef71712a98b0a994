/*
 * Fills the player's event standing from a row of the local status table, so the keys are its
 * column names.
 */
#include "Models/ScenarioEvent/User/ScenarioEventUserModel.h"

void ScenarioEventUserModel::setDataFromMap(const VariantMap& entry) {
    setIsEntryFlg(getBool(entry, "entry_flg"));
    setCharacterID(getInt(entry, "chara_mst_id"));
    // The cast keeps codes that have no enumerator: a 2 stays 2 and equals neither NoPartner nor
    // FreeToChangePartner.
    setUserStatus(static_cast<ScenarioEventUserStatus>(getInt(entry, "user_status")));
    setFeverTime(getInt(entry, "fever_time"));
    setFeverID(getInt(entry, "fever_mst_id"));
    setTotalEventParameter(getInt(entry, "total_event_p"));
    setEventParameter(getInt(entry, "event_p"));
    setRanking(getInt(entry, "ranking"));
    setFriendCount(getInt(entry, "friend_count"));
    setFriendCountMax(getInt(entry, "friend_count_max"));
    setClearCount(getInt(entry, "clear_count"));
    setMaxClearCount(getInt(entry, "max_clear_count"));
    setRouteType(static_cast<ScenarioEventRouteType>(getInt(entry, "route_type")));
    setIsRankIn(getBool(entry, "rankin_flg"));
}
