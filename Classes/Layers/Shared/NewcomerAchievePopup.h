#pragma once

#include "BaseClasses/Popup.h"
#include "ScreenKit/StackControls.h"

/// Tells that a newcomer mission is achieved and its present is in the box.
class NewcomerAchievePopup final : public Popup {
public:
    /// Null for a mission that is not available now, or whose present is unknown.
    static NewcomerAchievePopup* create(int newcomerId, bool isAllComplete) {
        return engine::makeWith<NewcomerAchievePopup>(&NewcomerAchievePopup::initWithMission, newcomerId,
                                                      isAllComplete);
    }
    /// Shows one popup for each achievement not yet announced, the last on top. False when there was none.
    static bool showAchieved(const std::function<void()>& replaceLayerCallback = {});

    bool initWithMission(int newcomerId, bool isAllComplete);

    /// Runs before a button closes the popup and changes the screen.
    void setReplaceLayerCallback(std::function<void()> callback) { replaceLayerCallback_ = std::move(callback); }

private:
    /// Once it is shown, over the scene whose board it leads to.
    void prefetchBoard();
    void leaveOnTap(int tag, LayerType screen, bool asRoot);

    std::function<void()> replaceLayerCallback_;
};
