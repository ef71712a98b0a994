#pragma once

#include <functional>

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
    /// The ways out that only the screen can take.
    struct Ways {
        std::function<void()> toMyPage;
        /// The player wants to choose the partner again.
        std::function<void()> rethink;
        /// What the scene asks for cannot be shown.
        std::function<void()> unreadable;
    };

    StorySceneEnd(LayerStoryV2* story, Ways ways);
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
    Ways ways_;
    RefPtr<MissionPopupManager> missionPopupManager_;
    bool hasAskedName_ = false;
};
