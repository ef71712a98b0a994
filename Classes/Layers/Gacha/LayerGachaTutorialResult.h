#pragma once

#include "Layers/Gacha/GachaGetRareItemPopups.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "Models/Gacha/GachaModel.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/UserConfig.h"

class AvatarLayer;
class BaseItemModel;
class CascadeOpacityLayer;
class Popup;
class TutorialBaseLayer;

/// The end of the gacha's tutorial: what the first gacha gave, put on the garden avatar, the gift that came with it,
/// and the partner's heart gacha that it opened. The settings keep how far the player has come, so that she resumes
/// there after leaving.
class LayerGachaTutorialResult final : public BaseLayerMain,
                                       public TutorialDelegate,
                                       public GachaGetRareItemPopupsDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::TitleAndNavigation;
    static LayerGachaTutorialResult* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerGachaTutorialResult>(&LayerGachaTutorialResult::initWithArguments,
                                                          std::move(arguments), scene);
    }
    bool initWithArguments(VariantMap arguments, Navigator* scene);

    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;
    void finishedTutorial() override;
    void goNextStep(int step) override;
    void gachaGetRareItemPopupsDidFinishShowAllPopups() override { didChangeAvatar(); }

    GachaGetRareItemPopups* getGachaGetRareItemPopups() const { return chain_; }
    void setGachaGetRareItemPopups(GachaGetRareItemPopups* chain) { chain_ = chain; }

private:
    /// The screen as wide as its content area, which the places of the avatar and the reward count from.
    Rect placesFrame() const;
    void addAvatar();
    void addRewardPanel(const GachaPlayModel& draw);
    /// Whether the reward is an avatar item that the player owns, and so can put on.
    bool canPutOnReward() const;

    // The steps, in LayerGachaTutorialResultSteps.cpp.

    void onPushChangeAvatarButton();
    void requestChangeAvatar();
    void didChangeAvatar();
    void showTutorialGetPresent();
    void showGetTutorialItemPopup();
    void showGachaAppealLayer();
    void showOpenGachaPopup();
    void onPushGachaButton();
    void showGuide(UserConfig::TutorialFirstAccessType type, Vec2 position, int steps, float width);
    /// The partner's pictures of the first gacha, under "gacha/thumbnail/"; empty when the master has none.
    std::string partnerPicture(bool isSample) const;

    int gachaId_ = 0;
    /// Holds the reward's present and item.
    RefPtr<GachaModel> gacha_;
    RefPtr<BaseItemModel> rewardAvatarItem_;
    WeakPtr<CascadeOpacityLayer> avatarBox_;
    WeakPtr<AvatarLayer> avatar_;
    WeakPtr<CascadeOpacityLayer> rewardPanel_;
    WeakPtr<Node> changeButton_;
    RefPtr<GachaGetRareItemPopups> chain_;
    WeakPtr<Popup> currentPopup_;
    WeakPtr<TutorialBaseLayer> overlay_;
    /// A change is under way or done: the button starts no second one.
    bool isChangeStarted_ = false;
};
