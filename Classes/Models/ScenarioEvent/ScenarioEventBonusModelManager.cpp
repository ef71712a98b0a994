/*
 * Builds an event's rewards by joining masters. The base master gives a bonus its id, type, image
 * and name; the first mission, clear, ranking and My Page masters refer to it by bonus id and add
 * presents and fields of their own. The masters are read again at each call, so nothing is cached
 * here.
 */
#include "Models/ScenarioEvent/ScenarioEventBonusModelManager.h"

#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/ScenarioEvent/EventMaster.h"

namespace {

using Bonus = ScenarioEventBonusModel;

constexpr char kBaseMaster[] = "event_bonus/json/bonus_list.json";
constexpr char kFirstMissionMaster[] = "event_bonus/json/first_mission_bonus.json";
constexpr char kClearMaster[] = "event_bonus/json/clear_bonus.json";
constexpr char kRankingMaster[] = "event_bonus/json/ranking_bonus.json";
constexpr char kMyPageMaster[] = "event_bonus/json/mypage_bonus.json";
constexpr char kBonusList[] = "bonus_list";

/// The base record of the bonus that `entry` names, with the presents that it lists.
Bonus* bonusNamedBy(const VariantMap& entry, int eventId) {
    // Never null: an id that the base master lacks gives a blank record, which still receives the
    // presents.
    Bonus* bonus =
        ScenarioEventBonusModelManager::getScenarioEventBonusModelByBonusID(eventId, getInt(entry, "bonus_id"));
    const std::vector<int> presentIds = intsFrom(getList(entry, "present_list"), "present_id");
    bonus->setPresentList(ModelManager::getInstance()->getPresentModelManager()->getPresentsByIds(presentIds));
    return bonus;
}

// Since `complete` is a plain function pointer, the lambdas passed in can't capture anything.
RefList<Bonus> bonusesIn(const char* master, int eventId, void (*complete)(Bonus*, const VariantMap& entry)) {
    // Kept in a local because the loop walks a list inside it.
    const VariantMap event = eventEntry(master, eventId);
    RefList<Bonus> bonuses;
    for (const Variant& entry : getList(event, kBonusList)) {
        bonuses.emplace_back(bonusNamedBy(entry.asMap(), eventId));
        // Runs after the base fields and presents are set, so it may overwrite them.
        complete(bonuses.back(), entry.asMap());
    }
    return bonuses;
}

}  // namespace

RefList<ScenarioEventBonusModel> ScenarioEventBonusModelManager::getScenarioEventBonusModelListByScenarioEventID(
    int eventId) {
    // Base fields only; the presents and later fields keep their initial values.
    return eventRecords<Bonus>(kBaseMaster, eventId, kBonusList);
}

ScenarioEventBonusModel* ScenarioEventBonusModelManager::getScenarioEventBonusModelByBonusID(int eventId, int bonusId) {
    return eventRecord<Bonus>(kBaseMaster, eventId, kBonusList, "bonus_id", bonusId);
}

ScenarioEventBonusModel* ScenarioEventBonusModelManager::getFirstMissionBonusModelByScenarioEventID(int eventId) {
    const VariantMap entry = eventEntry(kFirstMissionMaster, eventId);
    // Here the event's entry names the bonus itself, with no list in between. An event without an
    // entry gets a blank record.
    return entry.empty() ? engine::make<Bonus>() : bonusNamedBy(entry, eventId);
}

RefList<ScenarioEventBonusModel> ScenarioEventBonusModelManager::getClearBonusModelListByScenarioEventID(int eventId) {
    return bonusesIn(kClearMaster, eventId, [](Bonus* bonus, const VariantMap& entry) {
        // Replaces the name from the base master with the clear master's own.
        bonus->setName(getString(entry, "bonus_name"));
        bonus->setDescription(getString(entry, "description"));
        bonus->setDetail(getString(entry, "detail"));
        bonus->setIsDiplayLimit(getBool(entry, "remain_time_flg"));
    });
}

RefList<ScenarioEventBonusModel> ScenarioEventBonusModelManager::getRankingBonusModelListByScenarioEventID(
    int eventId) {
    RefList<Bonus> bonuses = bonusesIn(kRankingMaster, eventId, [](Bonus* bonus, const VariantMap& entry) {
        bonus->setRankingFrom(getInt(entry, "from"));
        bonus->setRankingTo(getInt(entry, "to"));
        bonus->setAttention(getString(entry, "warning_word"));
    });
    // Puts the best places first whatever the master's order: ranges starting at 11, 1 and 4
    // become 1, 4 and 11. Equal starts keep the master's order.
    std::ranges::stable_sort(bonuses, {}, [](const Bonus* bonus) { return bonus->getRankingFrom(); });
    return bonuses;
}

RefList<ScenarioEventBonusModel> ScenarioEventBonusModelManager::getMyPageBonusModelListByScenarioEventID(int eventId) {
    // Keeps the master's order and adds only the appeal id.
    return bonusesIn(kMyPageMaster, eventId,
                     [](Bonus* bonus, const VariantMap& entry) { bonus->setAppealID(getInt(entry, "appeal_id")); });
}
