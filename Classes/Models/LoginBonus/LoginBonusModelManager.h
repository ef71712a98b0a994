#pragma once

#include "Models/LoginBonus/LoginBonusModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

/// The login bonuses, and how far the player's calendar is stamped.
class LoginBonusModelManager final : public AnswerStore {
public:
    LoginBonusModelManager();

    /// Null, and logged, for an unknown id.
    LoginBonusModel* getLoginBonusModelById(int id);
    LoginBonusModel* getLoginBonusModel() { return getLoginBonusModelById(getLoginBonusId()); }

    /// The current one; -1 before the server has named it.
    PROPERTY(int, LoginBonusId, -1);
    /// The days stamped.
    PROPERTY(int, LoginCount);
    PROPERTY(bool, IsFirstLoginToday);
    /// The days, from 1, whose rewards are still to be granted.
    PROPERTY(std::vector<int>, RecieveLoginCountList);

private:
    void saveLoginStamp(const VariantMap& data);
    void load();

    Master<LoginBonusModel> master_{"loginstamp/json/loginstamp.json", &LoginBonusModel::getLoginBonusId,
                                    "login_mst_list"};
};
