#pragma once

#include "BaseClasses/Popup.h"
#include "Models/Store/Record.h"

class RankInfoModel;

/// Congratulates the player on the rankings that she has entered, one line for each.
class RankInPopup final : public Popup {
public:
    static RankInPopup* create(const RefList<RankInfoModel>& places) {
        return engine::makeWith<RankInPopup>(&RankInPopup::initWithPlaces, places);
    }
    bool initWithPlaces(const RefList<RankInfoModel>& places);

    /// "アバターデイリーランキング" and so on.
    static std::string rankingName(const RankInfoModel& place);
};
