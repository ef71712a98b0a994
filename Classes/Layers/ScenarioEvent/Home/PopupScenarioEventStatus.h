#pragma once

#include "BaseClasses/Popup.h"

class ScenarioEventUserModel;

/// The player's own standing in the event: her avatar and five rows of beauty, rank, friends and ENDs, as the last
/// status from the server left them. Only its close button closes it.
class PopupScenarioEventStatus final : public Popup {
public:
    static PopupScenarioEventStatus* createWithSelf() {
        return engine::makeWith<PopupScenarioEventStatus>(&PopupScenarioEventStatus::initWithSelf);
    }

    /// The values of the five rows, in their order.
    static std::vector<std::string> getStringVector(const ScenarioEventUserModel& status);
    /// The scale of the title for a nickname of this display width.
    static float titleScale(int nicknameWidth);

private:
    bool initWithSelf();
    void drawUserThumbnail(const std::string& address);
};
