/*
 * Fills in the master's part of an epilogue offer. The time limit and the flags are not touched
 * here, as ScenarioEventEpilogueModelManager adds them afterwards.
 */
#include "Models/ScenarioEvent/ScenarioEventEpilogueItemModel.h"

void ScenarioEventEpilogueItemModel::setDataFromMap(const VariantMap& entry) {
    setStartedAt(getInt(entry, "started_at"));
    setEndedAt(getInt(entry, "ended_at"));
    setCharaId(getInt(entry, "chara_id"));
    setAppealId(getInt(entry, "appeal_id"));
    setItemId(getInt(entry, "item_id"));
    setShopId(getInt(entry, "shop_id"));
    setTicketId(getInt(entry, "ticket_id"));
    setChapterId(getInt(entry, "chapter_id"));
    setPointPrice(getInt(entry, "point_price"));
}
