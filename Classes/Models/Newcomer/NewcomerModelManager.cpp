/*
 * Joins the newcomer missions of the master with the player's progress, which the server's answers
 * bring. The answer to the top action is stored in two tables, and `getNewcomerModelMap` lays
 * those rows over the master's missions at each call. Most of the questions about missions are
 * answered from that map. Answers to other actions only add to the check model in memory, which
 * gathers achievements until it is reset.
 */
#include "Models/Newcomer/NewcomerModelManager.h"

#include "Models/Model.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/Print.h"

namespace {

Table period() {
    return Model::table(Model::TableType::NewcomerInformation);
}

Table states() {
    return Model::table(Model::TableType::NewcomerListTable);
}

void saveNewcomerTop(const VariantMap& data) {
    // Removing first leaves a single row, which the readers rely on: they call `row()` without a
    // condition.
    period().remove();
    period().insert(data, {{"start_time", out::kTimestamp}, {"complete_present_status", out::kAllCompPresentFlg}});
    states().rewrite(getList(data, out::kMissionList), {{"newcomer_id", out::kNewcomerMissionId},
                                                        {"is_achieve", out::kNewcomerMissionFlg},
                                                        {"present_status", out::kPresentFlg}});
}

}  // namespace

NewcomerModelManager::NewcomerModelManager() {
    stores(action::kNewcomerTop, saveNewcomerTop);
    // The answer to each of these actions goes to the same handler, which picks out any
    // achievements it reports.
    for (const char* action : {action::kSetGacha, action::kSetMinigame, action::kFriendRequest, action::kCompleteTicket,
                               action::kMypage, action::kIntroduction, action::kReadLetter}) {
        stores(action, &NewcomerModelManager::saveNewcomerCheck);
    }
}

NewcomerModelManager::Missions NewcomerModelManager::getNewcomerModelMap() {
    auto missions = master_.availableById();
    for (const Variant& element : states().rows()) {
        const VariantMap& row = element.asMap();
        NewcomerModel* mission = recordAt(missions, getInt(row, "newcomer_id"));
        // A stored row may belong to a mission that is not available now, so it is skipped. A
        // mission without a row keeps its defaults: not achieved, present not earned.
        if (!mission) continue;
        mission->setIsAchieve(getBool(row, "is_achieve"));
        mission->setPresentStatus(static_cast<NewcomerModel::PresentStatus>(getInt(row, "present_status")));
    }
    return missions;
}

NewcomerModel* NewcomerModelManager::getNewcomerModelById(int id) {
    NewcomerModel* mission = recordAt(getNewcomerModelMap(), id);
    if (!mission) Print::error("新人ミッションを取得できませんでした / ID: %d", id);
    return mission;
}

bool NewcomerModelManager::isOpenMission(int id) {
    const NewcomerModel* mission = getNewcomerModelById(id);
    return mission && !mission->getIsAchieve();
}

NewcomerModel* NewcomerModelManager::missionAtOrder(const Missions& missions, int orderNo) {
    for (const auto& [id, mission] : missions) {
        if (mission->getOrderNo() == orderNo) return mission;
    }
    Print::error("新人ミッションを取得できませんでした / ORDER NO: %d", orderNo);
    return nullptr;
}

bool NewcomerModelManager::isComplete(const Missions& missions) {
    // An empty map counts as complete, because `all_of` is true when there is nothing to test.
    return std::ranges::all_of(missions, [](const auto& entry) { return entry.second->getIsAchieve(); });
}

bool NewcomerModelManager::isNotReceivePresent() {
    return std::ranges::any_of(getNewcomerModelMap(), [](const auto& entry) {
        // An achieved mission whose present was already received does not count, nor does one with
        // status -1.
        return entry.second->getIsAchieve() &&
               entry.second->getPresentStatus() == NewcomerModel::PresentStatus::Waiting;
    });
}

PresentModel* NewcomerModelManager::getPresentOfCompleteNewcomer() {
    return ModelManager::getInstance()->getPresentModelManager()->getPresentById(getCompletePresentId());
}

NewcomerModelManager::CompletePresentStatus NewcomerModelManager::getCompletePresentStatus() const {
    // With no stored row the default of -1 becomes `NotEarned`.
    return static_cast<CompletePresentStatus>(getInt(period().row(), "complete_present_status", -1));
}

int NewcomerModelManager::getStartTime() const {
    return getInt(period().row(), "start_time", -1);
}

void NewcomerModelManager::saveNewcomerCheck(const VariantMap& data) {
    // The present value is the fallback, so an answer without the flag does not undo a completion
    // noted earlier.
    check_->setIsNewcomerAllComplete(getBool(data, out::kNewcomerAllCompFlg, check_->getIsNewcomerAllComplete()));
    // New ids go after those not yet announced: with 2 held, an answer listing 3 and 5 leaves 2,
    // 3, 5. Repeated ids are kept.
    std::vector<int> achieved = check_->getAchievedNewcomerIdList();
    std::ranges::copy(intsFrom(getList(data, out::kNewcomerMissionList), out::kNewcomerMissionId),
                      std::back_inserter(achieved));
    check_->setAchievedNewcomerIdList(std::move(achieved));
}
