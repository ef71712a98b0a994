#pragma once

#include "Models/Present/PresentModel.h"
#include "Models/Store/Record.h"

/// One reward of an event. The lookup that made it decides which of the later fields are filled.
class ScenarioEventBonusModel final : public Ref {
public:
    /// Of the master's kinds, only the two early-clear rewards matter to the game.
    enum class ScenarioEventBonusType { None = -1, EarlyClearGold = 5, EarlyClearSilver = 6 };

    void setDataFromMap(const VariantMap& entry) {
        setBonusID(getInt(entry, "bonus_id"));
        setBonusType(static_cast<ScenarioEventBonusType>(getInt(entry, "bonus_type")));
        setImage(pathFrom(entry, "image_name", "event_bonus/thumbnail"));
        setName(getString(entry, "bonus_name"));
    }

    PROPERTY(int, BonusID, -1);
    PROPERTY(ScenarioEventBonusType, BonusType, ScenarioEventBonusType::None);
    PROPERTY(std::string, Image);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, Detail);
    PROPERTY(std::string, Attention);
    PROPERTY(bool, IsDiplayLimit);
    PROPERTY(int, RankingFrom, -1);
    PROPERTY(int, RankingTo, -1);
    PROPERTY(int, AppealID, -1);
    PROPERTY(RefList<PresentModel>, PresentList);
};
