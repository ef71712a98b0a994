#pragma once

#include "BaseClasses/UIGenerator.h"

class KRTButton;
class LayerStoryV2;

/// The panel that slides over the prologue with the player's first clothes. Its button completes the scene's mission.
class TutorialDefaultAvatarsReceived final : public UIGenerator {
public:
    static TutorialDefaultAvatarsReceived* create(int missionId);
    bool initWithMission(int missionId);

    LayerStoryV2* getLayerStory() const;
    void setLayerStory(LayerStoryV2* story);

private:
    void completeMission();
    void close();

    WeakPtr<LayerStoryV2> story_;
    KRTButton* button_ = nullptr;
    int missionId_ = -1;
};
