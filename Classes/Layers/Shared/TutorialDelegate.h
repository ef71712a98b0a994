#pragma once

/// What the screen under a tutorial overlay hears from it.
class TutorialDelegate {
public:
    /// The overlay is about to remove itself.
    virtual void finishedTutorial() {}
    /// The player has tapped on to `step`; the first report is of step 2.
    virtual void goNextStep(int /*step*/) {}

protected:
    ~TutorialDelegate() = default;
};
