#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Layers/MiniGame/MiniGameViews.h"
#include "Layers/MiniGame/RivalChoice.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "Models/Friend/FriendListModel.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "ScreenKit/BaseLayerMain.h"

class KRTButton;

/// The queen training: the player against a rival, the training and its production, the result board, and the queen
/// challenge that the server may offer after a training. Every view is the child `kView`, and replaces the last.
class LayerMiniGameTop final : public BaseLayerMain,
                               public TutorialDelegate,
                               public UseItemPopupDelegate,
                               public PopupDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    static LayerMiniGameTop* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerMiniGameTop>(&LayerMiniGameTop::initWithParentScene, scene);
    }

    void onPushTitleBarBackButton(Ref* sender) override;
    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;

    void popupRemoved(Popup*) override { isTouchReady_ = true; }
    void didUseItem(ItemLv, ItemLv2) override { drawUITop(); }
    void finishedTutorial() override;
    void goNextStep(int step) override;

    /// What the training needs, on the same scale as the gauge.
    static constexpr int kStaminaCost = 20;
    /// The offer's yes, and the result boards' train again: the last steps of their guides.
    static constexpr int kYesButton = MiniGameViews::kYesButton;
    static constexpr int kTrainAgainButton = MiniGameViews::kTrainAgainButton;

private:
    /// Where a training stands, for the taps on its productions.
    enum class Phase { Top = 1, Production = 3, ExcellentBonus = 4, ChallengeEffect = 5, JewelBoxes = 6, Result = 7 };

    static constexpr int kView = 100;

    /// A full-screen effect that leads to the next view, when it ends or when its tap button is tapped.
    struct Production {
        int effect;
        int sound;
        int tag;
        Phase phase;
        bool waitsForTap;
    };

    bool initWithParentScene(Navigator* scene);
    /// Removes the current view and adds `view` in its place.
    void showView(Node* view, int zOrder);
    Node* view() const { return getChildByTag(kView); }

    // The top view and the training request, in LayerMiniGameTop.cpp.

    void drawUITop();
    void changeRival();
    void didTapBtnChangeRival();
    void didTapBtnHistory();
    void didTapBtnTraining();
    void offerStaminaItems();
    void didReceiveApiSetMinigame();
    void playProduction(const Production& production, void (LayerMiniGameTop::*next)());
    void didTapBtnTrainingAgain();
    /// The rival shown, or null when the server named none.
    const FriendListModel* rival() const;
    /// `place` is where the guide's character stands, a spot of the guides' layout.
    void showGuide(UserConfig::TutorialFirstAccessType type, KRTButton* button, int place, int steps);
    void lastStepProcess(KRTButton* button, TutorialBaseLayer::arrowType arrowType, bool forceTouch);

    // The training's productions and its result board, in LayerMiniGameTopProduction.cpp.

    void drawUIEffect();
    void showTapButton(Node* layer);
    void didTapButton();
    void drawUIExcellentBonus();
    void drawUIResult();

    // The queen challenge, in LayerMiniGameTopChallenge.cpp.

    void showSSEQueenChallenge();
    void drawUIQueenChallenge();
    void didTapYesButton();
    void didTapNoButton();
    void didReceiveApiMinigameChallenge();
    void drawUIQCSelectJewel();
    void didTapJewelBox();
    void drawUIQCResult();

    RivalChoice<FriendListModel> rivals_;
    /// The character of the result pictures: 1, 4 or 7.
    int resultCharacterId_ = 1;
    RefPtr<TutorialBaseLayer> tutorial_;
    UserConfig::TutorialFirstAccessType tutorialType_ = UserConfig::TutorialFirstAccessType::MiniGameTop;
    Vec2 guideCharacter_;
    Phase phase_ = Phase::Top;
    /// Every view opens it as it is drawn, and a handled tap closes it, so a second tap waits for the next view.
    bool isTouchReady_ = false;
};
