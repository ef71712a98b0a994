#pragma once

#include "Models/Store/Record.h"

/// What the event's home screen shows of the player's progress.
class ScenarioEventMyPageModel final : public Ref {
public:
    /// An offer to make on arrival; the id that does not apply is -1.
    struct AppealItemStruct {
        int setID;
        int epilogItemID;
        int orderNo;
    };

    void setDataFromMap(const VariantMap& data);

    /// The step of the story, 1 to 5.
    PROPERTY(int, StoryStatus, -1);
    PROPERTY(bool, ShopBalloonFlg);
    /// "-1" means no balloon.
    PROPERTY(std::string, StoryBalloonText);
    PROPERTY(std::vector<AppealItemStruct>, AppealItemStructVector);
};
