#pragma once

#include "Layers/ScenarioEvent/Story/EventStoryScreen.h"

/// The beauty gate of an event's story: the story goes on once the player's total beauty reaches what the server asks.
/// Until then it shows how much is missing and the ways to more, the make-up game and the shop; then a challenge that
/// reports the mission. The event's first such gate also shows what clearing it brings.
class LayerScenarioEventStoryParameterCheck final : public EventStoryScreen {
public:
    static LayerScenarioEventStoryParameterCheck* createWithArguments(const VariantMap& arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventStoryParameterCheck>(
            &LayerScenarioEventStoryParameterCheck::initWithArguments, arguments, scene);
    }

    /// What the narrator says, by whether the beauty is enough.
    static const char* narration(bool isAchieved) {
        return isAchieved ? "物語の続きを読むには、一定の\nビューティーが必要らしい。あ？もう達成しているみたいだな。"
                          : "物語の続きを読むには、もう少しビューティーが必要みたいだな";
    }

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void initAchievedUI();
    void initUnAchievedUI();
    void initBonusPlate(bool isFirstMission);
    void didTapQueenChallenge();
    void onCompleteMissionRequest();

    WeakPtr<engine::Node> layout_;
    int missingBeauty_ = 0;
};
