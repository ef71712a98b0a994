/*
 * Reads partners from the character master by event, either all of them or one by id. The
 * selectable ones come from joining that list with the offers the server last sent, which are
 * reached through ScenarioEventModelManager.
 */
#include "Models/ScenarioEvent/ScenarioEventCharacterModelManager.h"

#include "Models/ScenarioEvent/EventMaster.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventSelectableCharaModelManager.h"

namespace {
constexpr char kMaster[] = "event_chara/json/event_chara.json";
}  // namespace

RefList<ScenarioEventCharacterModel>
ScenarioEventCharacterModelManager::getScenarioEventCharacterModelListByScenarioEventID(int eventId) {
    return eventRecords<ScenarioEventCharacterModel>(kMaster, eventId, "chara_list");
}

ScenarioEventCharacterModel* ScenarioEventCharacterModelManager::getScenarioEventCharacterModelByCharacterID(
    int eventId, int characterId) {
    return eventRecord<ScenarioEventCharacterModel>(kMaster, eventId, "chara_list", "chara_id", characterId);
}

RefList<ScenarioEventCharacterModel>
ScenarioEventCharacterModelManager::getScenarioEventSelectableCharacterModelListByScenarioEventID(int eventId) {
    const auto partners = getScenarioEventCharacterModelListByScenarioEventID(eventId);
    const auto* offers = ScenarioEventModelManager::getInstance()->getScenarioEventSelectableCharaModelManager();
    RefList<ScenarioEventCharacterModel> selectable;
    // Walking the offers rather than the partners is what gives the result the server's order.
    for (const auto& offer : offers->getScenarioEventSelectableCharaModel()->getCharaStructVector()) {
        auto* partner = findRecord(partners, &ScenarioEventCharacterModel::getCharacterID, offer.charaID);
        // An offer whose character has no entry in this event's master is dropped, as is one that
        // is not open. With offers 3 open, 5 closed and 8 open, and partners 3 and 5, only 3 is
        // returned.
        if (partner && offer.openType == ScenarioEventSelectableCharaModel::kOpen) selectable.emplace_back(partner);
    }
    return selectable;
}
