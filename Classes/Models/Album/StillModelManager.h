#pragma once

#include "Models/Album/StillModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

/// The album's stills, and which of them the player owns. One outside its period is in no list.
class StillModelManager final : public AnswerStore {
public:
    StillModelManager();

    /// The file shown in place of a still that is not owned.
    std::string getDefaultThumbnailImage() { return getString(master_.header(), "default_img"); }
    RefList<StillModel> getStillModelList() { return master_.available(); }
    /// Owned or not, in master order.
    RefList<StillModel> getStillByCharacterId(int characterId);
    StillModel* getStillByStillId(int stillId) {
        return findRecord(getStillModelList(), &StillModel::getStillID, stillId);
    }

    int getNotReadCount() const;
    int getNotReadCountByCharacterId(int characterId);

private:
    Master<StillModel> master_{"still/json/still.json", &StillModel::getStillID, "still_list"};
};
