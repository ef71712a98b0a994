#pragma once

/// What the story's flow asks of My Page when the tutorial's last mission ends there. My Page implements it, so that
/// the flow, which My Page uses, does not include it.
class TutorialHome {
public:
    /// Shows the present for finishing the tutorial.
    virtual void completeTutorial() = 0;

protected:
    ~TutorialHome() = default;
};
