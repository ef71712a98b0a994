#pragma once

#include "UtilClasses/Prelude.h"

/// What the story's flow asks of the screen that plays a ticket, when it finds one on top of the stack. The story
/// screen implements it, so that the flow, which the screens use, includes none of them.
class StoryPlayer {
public:
    /// Plays another ticket on this screen.
    virtual void loadStoryWithArguments(const VariantMap& arguments) = 0;
    virtual void selectPOVFlow(int missionId) = 0;
    virtual void letterAnnouncementFlow(int missionId) = 0;
    virtual void goToRootEnd() = 0;

protected:
    ~StoryPlayer() = default;
};
