/*
 * Declares a screen that is its own listener: it hands itself to the use flows, the login bonus
 * animation and the first-visit guide, and they answer through the overridden callbacks. Where a
 * callback leads to another screen, the gachas and the login bonus replace the root layer, whereas
 * the mini game is pushed on top of this one.
 */
#pragma once

#include "Layers/Shared/LoginBonusFlash.h"
#include "Layers/Shared/TutorialDelegate.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "ScreenKit/BaseLayerMain.h"

class TutorialBaseLayer;

/// The item box: a button for each kind of item, which offers the use of those that the player owns.
class LayerItemBoxTop final : public BaseLayerMain,
                              public UseItemPopupDelegate,
                              public LoginBonusFlashDelegate,
                              public TutorialDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerItemBoxTop* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerItemBoxTop>(&LayerItemBoxTop::initWithParentScene, scene);
    }
    bool initWithParentScene(Navigator* scene);

    void willAppear() override { setTitleBar("アイテムボックス"); }
    void transitionLayerAnimationWillStart(bool incoming) override;
    void onPushTitleBarBackButton(Ref*) override;

    void didUseItem(ItemLv kind, ItemLv2) override;
    void didTapGachaButton() override { replaceLayerAsRootLayer(LayerType::Gacha); }
    void didTapMiniGameButton() override { pushLayer(LayerType::MiniGameTop); }
    void didTapEventGachaButton() override;

    void startLoginBonusFlash() override;
    void finishLoginBonusFlash() override;
    void didPushLayerLoginBonus() override { replaceLayerAsRootLayer(LayerType::LoginBonus); }

    void goNextStep(int) override;
    void finishedTutorial() override;

private:
    void addTopBtnLayer();
    void didTapCategory(ItemLv kind);
    void didTapAvatarStorageUp();

    // Held weakly, as the guide can be gone before the layer is; `goNextStep` checks it before
    // use.
    WeakPtr<TutorialBaseLayer> guide_;
};
