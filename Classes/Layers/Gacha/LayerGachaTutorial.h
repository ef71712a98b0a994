#pragma once

#include "Layers/Shared/TutorialDelegate.h"
#include "Models/Gacha/GachaModel.h"
#include "ScreenKit/BaseLayerMain.h"

class TutorialBaseLayer;

/// A new player's first heart gacha: her garden avatar and one play button, with a guide on the first visit. The draw
/// costs nothing; its story follows, then the production, which leads to the first gacha's result.
class LayerGachaTutorial final : public BaseLayerMain, public TutorialDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleAndNavigation;
    static constexpr int kPlayButtonTag = 100;

    static LayerGachaTutorial* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerGachaTutorial>(&LayerGachaTutorial::initWithParentScene, scene);
    }
    bool initWithParentScene(Navigator* scene);

    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;
    void finishedTutorial() override;
    void goNextStep(int step) override;

    /// The frame that the gacha's first screens draw round their content on a tall screen.
    static void addTallScreenFrame(BaseLayerMain& screen);

private:
    void showGuide();
    void onPushPlayButton();
    void playGacha(int gachaId, int playCount);
    void didPlayGacha();
    void didFinishPlayGachaTutorialStory();
    Vec2 guidePosition() const;
    /// Where the guide's balloon stands, beside the guide.
    Vec2 balloonPosition() const;

    WeakPtr<TutorialBaseLayer> overlay_;
    /// Kept from the tap on, since the draw's own "getGacha" empties the cache that it comes from.
    RefPtr<GachaModel> tutorialGacha_;
    /// The draw is answered: the next animated arrival, from its story, goes on to the production.
    bool goesToProduction_ = false;
};
