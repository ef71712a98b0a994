#pragma once

#include "UtilClasses/Prelude.h"

class LayerStoryV2;
class MissionPopupManager;
class StorySceneModel;
namespace engine {
class Node;
}

/// What a scene whose text is done may end with besides its answers: a button home, a present, the confirmation of
/// the partner or a mission (the player's name, the first clothes). Each decides what follows; a scene that ends in
/// none of them hands over to the next one.
class StorySceneEnd {
public:
    explicit StorySceneEnd(LayerStoryV2* story);
    ~StorySceneEnd();

    /// Shows what `ended` ends with on `parts`, at `zOrder`; a button stands in the middle at `midX`.
    void follow(const StorySceneModel& ended, engine::Node* parts, float midX, int zOrder);
    /// Also shows the popups of the missions that are played in place of a ticket.
    MissionPopupManager& missions() const { return *missionPopupManager_; }

private:
    void showSceneButton(const StorySceneModel& ended, engine::Node* parts, float midX, int zOrder);
    void showScenePopup(const StorySceneModel& ended);
    void runSceneMission(int missionId, engine::Node* parts, int zOrder);
    void askName(int missionId);
    void showDefaultAvatars(int missionId, engine::Node* parts, int zOrder);
    void confirmPartner();
    void skipUnknownEnding();

    LayerStoryV2* story_;
    RefPtr<MissionPopupManager> missionPopupManager_;
    bool hasAskedName_ = false;
};
