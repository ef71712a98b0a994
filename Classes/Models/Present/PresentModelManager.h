#pragma once

#include "Models/Present/PresentModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

/// The present master, the player's box and its history. Presents that the master lacks are left out of every list.
class PresentModelManager final : public AnswerStore {
public:
    enum class PresentLimitType { All = 0, Limited = 1 };
    enum class PresentType { All = 0, Avatars = 1, ExceptAvatars = 2 };

    PresentModelManager();

    const std::map<int, RefPtr<PresentModel>>& getPresentModelMap() { return master_.byId(); }
    /// The master's own record, whatever its period, or null.
    PresentModel* getPresentById(int presentId) { return master_.find(presentId); }
    RefList<PresentModel> getPresentsByIds(const std::vector<int>& presentIds) {
        return recordsAt(master_.byId(), presentIds);
    }

    /// The box, oldest first.
    RefList<PresentModel> getOwnPresents();
    /// The box, newest first.
    RefList<PresentModel> getPresents(PresentLimitType limit = PresentLimitType::All,
                                      PresentType type = PresentType::All);
    /// Newest first.
    RefList<PresentModel> getReceivedPresentsHistory();
    /// The outcome of the last request to receive: box id, item id, count and status of each present tried.
    const RefList<PresentModel>& getReceivedPresents() const { return received_; }

private:
    RefList<PresentModel> presentsOf(const VariantList& rows);
    void saveSetPresent(const VariantMap& data);

    Master<PresentModel> master_{"present/json/present.json", &PresentModel::getPresentId};
    RefList<PresentModel> received_;
};
