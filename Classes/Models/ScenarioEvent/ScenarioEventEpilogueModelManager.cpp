/*
 * Builds an event's epilogue sale from the master, then completes each item with the time limits
 * and story flags from the server's last answers. Looking up one item goes through the same path,
 * so it carries that state too.
 */
#include "Models/ScenarioEvent/ScenarioEventEpilogueModelManager.h"

#include "Models/ScenarioEvent/EventMaster.h"
#include "Models/ScenarioEvent/ScenarioEventEpilogTopModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventStoryStatusModelManager.h"

namespace {

constexpr char kMaster[] = "event_epilog/json/event_epilog.json";

// Joins by character id alone, without checking which event the stored answers were about.
void addPlayerState(ScenarioEventEpilogueItemModel* item) {
    const auto* events = ScenarioEventModelManager::getInstance();
    const auto limits =
        events->getScenarioEventEpilogTopModelManager()->getScenarioEventEpilogTopModel()->getCharaInfoList();
    const auto limit =
        std::ranges::find(limits, item->getCharaId(), &ScenarioEventEpilogTopModel::CharaStruct::charaID);
    // A partner that the answer does not list keeps a limit of -1, which is distinct from 0
    // seconds left.
    if (limit != limits.end()) item->setLimitTime(limit->limitTime);

    const auto* status = events->getScenarioEventStoryStatusModelManager()->getScenarioEventStoryStatusModelByCharaID(
        item->getCharaId());
    // With no status for this partner, the three flags stay at -1.
    if (!status) return;
    item->setEpilogFlg(status->getEpilogFlg());
    item->setSweetCompFlg(status->getSweetCompFlg());
    item->setPremierCompFlag(status->getPremiereCompFlg());
}

}  // namespace

ScenarioEventEpilogueModel* ScenarioEventEpilogueModelManager::getScenarioEventEpilogueModelByScenarioEventID(
    int eventId) {
    auto* sale = recordOrBlank<ScenarioEventEpilogueModel>(eventEntry(kMaster, eventId));
    for (ScenarioEventEpilogueItemModel* item : sale->getScenarioEventEpilogueItemModelList()) addPlayerState(item);
    return sale;
}

ScenarioEventEpilogueItemModel* ScenarioEventEpilogueModelManager::getScenarioEventEpilogueItemModelByItemID(
    int eventId, int itemId) {
    auto items = getScenarioEventEpilogueModelByScenarioEventID(eventId)->getScenarioEventEpilogueItemModelList();
    // Turning the list round lets the search meet the later of two equal ids first. This reverses
    // a local copy, so the sale keeps its own order.
    std::ranges::reverse(items);
    auto* item = findRecord(items, &ScenarioEventEpilogueItemModel::getItemId, itemId);
    return item ? item : engine::make<ScenarioEventEpilogueItemModel>();
}
