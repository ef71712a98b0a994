#pragma once

#include "Layers/Shared/TutorialDelegate.h"
#include "ScreenKit/BaseLayerMain.h"

class KRTButton;
class LayerShopInterface;
class TutorialBaseLayer;

/// The shop's first page: the ways to its item and avatar pages, over the shop's banners. Its parts slide in once the
/// shop has entered, and only then answer taps. The first visit brings a short guide.
class LayerShop final : public BaseLayerMain, public TutorialDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerShop* createWithInterface(LayerShopInterface* shop, Navigator* scene) {
        return engine::makeWith<LayerShop>(&LayerShop::initWithInterface, shop, scene);
    }
    bool initWithInterface(LayerShopInterface* shop, Navigator* scene);

    void onEnterTransitionDidFinish() override;
    void setBannerVisible(bool isVisible);

    void goNextStep(int step) override;
    void finishedTutorial() override;

private:
    static constexpr int kBannerTag = 101;

    void addShopListLayer();
    void addNewsLayer();
    void runEnterAnimation();
    void showFirstAccessTutorial();
    static void setCascadeBannerVisible(Node* node, bool isVisible);

    float gap_ = 0;
    bool isClickEnabled_ = false;
    LayerShopInterface* shop_ = nullptr;
    Node* bannerBackground_ = nullptr;
    KRTButton* avatarButton_ = nullptr;
    KRTButton* itemButton_ = nullptr;
    WeakPtr<TutorialBaseLayer> guide_;
};
