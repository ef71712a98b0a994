#pragma once

#include "Layers/Shared/TutorialDelegate.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/UserConfig.h"

class TutorialBaseLayer;

/// What the character list and the details share: the title, the way back, and a guide of two steps on the first visit.
class CharacterScreen : public BaseLayerMain, public TutorialDelegate {
public:
    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

    void goNextStep(int step) override;
    void finishedTutorial() override;

protected:
    /// `balloon` is the spot of the guide's layout that gives its balloon's place and width.
    CharacterScreen(UserConfig::TutorialFirstAccessType guideType, int balloon)
        : guideType_(guideType), balloon_(balloon) {}

    /// Whether the screen is in a state that its guide can explain.
    virtual bool canGuide() const { return true; }
    /// Prepares the guide's second step.
    virtual void pointOut(TutorialBaseLayer* /*guide*/) {}

private:
    Vec2 getGuidePosition() const;
    /// Where the guide's balloon points from, beside its character, and its width.
    Rect balloonRect() const;
    Vec2 balloonPosition() const;
    void showGuide();
    void showBalloon();

    UserConfig::TutorialFirstAccessType guideType_;
    int balloon_;
    WeakPtr<TutorialBaseLayer> guide_;
};
