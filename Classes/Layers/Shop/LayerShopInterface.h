#pragma once

#include "ScreenKit/BaseLayerMain.h"

class TabViewLayer;

/// The shop: its top, item and avatar pages side by side in one pager, of which one shows at a time. The pages are
/// not screens of the stack, so the frame keeps the title bar in step with them and lends them its moves. The item
/// page is made when the player asks for it; until then an empty page holds its place.
class LayerShopInterface final : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    /// A page's tag in the pager and its place there.
    enum class NowDisplayLayerIdx { AvatarShop = 0, ShopTop = 1, ItemShop = 2 };

    static LayerShopInterface* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerShopInterface>(&LayerShopInterface::initWithParentScene, scene);
    }
    bool initWithParentScene(Navigator* scene);

    void gotoLayer(NowDisplayLayerIdx index);

    void setAvatarShopTouchIsEnable(bool isEnabled);
    void setAvatarShopTabViewVisible(bool isVisible);
    void setShopBannerVisible(bool isVisible);

    void onPushTitleBarBackButton(Ref* sender) override;
    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;

private:
    void initInterface();
    /// Makes the item page in its place unless it is there.
    void addItemShop();
    void showTitleBar();
    template <class Page>
    Page* page(NowDisplayLayerIdx index) const;

    TabViewLayer* pager_ = nullptr;
    Node* itemShopPlace_ = nullptr;
    NowDisplayLayerIdx current_ = NowDisplayLayerIdx::ShopTop;
};
