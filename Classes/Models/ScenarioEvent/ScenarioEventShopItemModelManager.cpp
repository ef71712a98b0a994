/*
 * Looks up what one event sells in a JSON master, by the event id and the "item_list" key.
 */
#include "Models/ScenarioEvent/ScenarioEventShopItemModelManager.h"

#include "Models/ScenarioEvent/EventMaster.h"

namespace {
constexpr char kMaster[] = "event_shop/json/event_shop.json";
}  // namespace

RefList<ScenarioEventShopItemModel>
ScenarioEventShopItemModelManager::getScenarioEventShopItemModelListByScenarioEventID(int eventId) {
    return eventRecords<ScenarioEventShopItemModel>(kMaster, eventId, "item_list");
}
