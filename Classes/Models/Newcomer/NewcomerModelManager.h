#pragma once

#include "Models/Newcomer/NewcomerCheckModel.h"
#include "Models/Newcomer/NewcomerModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

class PresentModel;

/// The newcomer missions and what the player has achieved of them. One outside its period is in no result.
class NewcomerModelManager final : public AnswerStore {
public:
    using CompletePresentStatus = NewcomerModel::PresentStatus;

    NewcomerModelManager();

    using Missions = std::map<int, RefPtr<NewcomerModel>>;

    /// Read afresh at each call; a reader that asks of several missions reads them once and asks the map.
    Missions getNewcomerModelMap();
    // Both give null, and log it, when there is no such mission.
    NewcomerModel* getNewcomerModelById(int id);
    NewcomerModel* getNewcomerModelByOrderNo(int orderNo) { return missionAtOrder(getNewcomerModelMap(), orderNo); }
    static NewcomerModel* missionAtOrder(const Missions& missions, int orderNo);
    /// Whether the server should still hear of what the mission counts: it is in its period and not yet achieved.
    /// A mission that is not there at all, as outside its period, has nothing to hear.
    bool isOpenMission(int id);
    bool isComplete() { return isComplete(getNewcomerModelMap()); }
    static bool isComplete(const Missions& missions);
    bool isNotReceivePresent();

    // The story that introduces the board.
    int getChapterId() { return getInt(master_.header(), "chapter_id", -1); }
    int getTicketId() { return getInt(master_.header(), "ticket_id", -1); }
    int getCompletePresentId() { return getInt(master_.header(), "comp_present_id", -1); }
    PresentModel* getPresentOfCompleteNewcomer();
    CompletePresentStatus getCompletePresentStatus() const;
    /// When the player's fourteen days began; -1 before the server has said.
    int getStartTime() const;

    NewcomerCheckModel* getNewcomerCheckModel() const { return check_; }
    void resetNewcomerCheckModel() { check_ = engine::make<NewcomerCheckModel>(); }

private:
    void saveNewcomerCheck(const VariantMap& data);

    Master<NewcomerModel> master_{"newcomer/json/newcomer.json", &NewcomerModel::getNewcomerId, "mission_list"};
    RefPtr<NewcomerCheckModel> check_ = engine::make<NewcomerCheckModel>();
};
