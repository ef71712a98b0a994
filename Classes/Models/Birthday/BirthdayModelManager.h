#pragma once

#include "Models/Birthday/BirthdayModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

/// The birthday sales. Every query gives the master's own records, brought up to date with what the player owns.
class BirthdayModelManager final : public AnswerStore {
public:
    static BirthdayModelManager* getInstance();
    BirthdayModelManager();

    const std::map<int, RefPtr<BirthdayModel>>& getBirthdayModelMap();
    RefList<BirthdayModel> getBirthdayModelList();
    /// Null, and logged, for an unknown id.
    BirthdayModel* getBirthdayModelById(int id);

private:
    Master<BirthdayModel> master_{"birthdaysale/json/birthdaysale.json", &BirthdayModel::getBirthdaySaleId,
                                  "combinedsale_list"};
};
