#pragma once

#include "Models/Shop/ShopAvatarRankingModel.h"
#include "ScreenKit/BaseLayerMain.h"

class ExpandTouchableSprite;
class LayerShopInterface;
class Popup;
class TabViewLayer;

/// The shop's avatar page: the server's top sellers in a row with their ranks, and its new arrivals below them, each
/// paged sideways. An item not yet owned offers a try-on in the fitting room; owned ones carry the purchase mark.
/// The rankings are read once, when the shop is built; only the marks follow later purchases. A page's thumbnails
/// are made when the page comes near: the first pages when the avatar page is shown, the next ones a frame after
/// the player has swiped to their neighbour.
class LayerAvatarShop final : public BaseLayerMain {
public:
    static LayerAvatarShop* createWithInterface(LayerShopInterface* shop, Navigator* scene) {
        return engine::makeWith<LayerAvatarShop>(&LayerAvatarShop::initWithInterface, shop, scene);
    }
    bool initWithInterface(LayerShopInterface* shop, Navigator* scene);

    /// Marks what has been bought since the page was built.
    void refreshThumbnail();
    /// Swiping on or off; switching it on goes back to the first pages.
    void setTabViewEnable(bool isEnabled);
    void isCallbackEnable(bool isEnabled) { isCallbackEnabled_ = isEnabled; }
    void setTableViewVisable(bool isVisible);

private:
    static constexpr float kRowHeight = 160;
    static constexpr int kColumns = 4;

    /// One row of pages, made empty up front and filled as they come near.
    struct Pages {
        TabViewLayer* view = nullptr;
        std::vector<bool> filled;
        void (LayerAvatarShop::*fill)(Node* page, int index) = nullptr;
    };

    void addTopSalesTabLayer();
    void addNewArrivalTabLayer();
    void fillTopSalesPage(Node* page, int index);
    void fillNewArrivalPage(Node* page, int index);
    /// Makes the page's thumbnails unless they are there.
    void fillPage(Pages& pages, int index);
    /// Makes the page on show now and its neighbours on the next frame.
    void fillAround(Pages& pages);
    /// Adds the item's thumbnail to `page` with its bottom left at (column's x, `y`).
    ExpandTouchableSprite* addThumbnail(Node* page, const ShopAvatarRankingModel& entry, int column, float y);
    void didTapThumbnail(AvatarItemModel* item);
    Popup* genSelectItemPopup(AvatarItemModel* item);
    void didTapShowAllAvatarBtn();
    static void addOwnedLayer(ExpandTouchableSprite* thumbnail);
    static void hideTabs(TabViewLayer* tabs);

    bool isCallbackEnabled_ = true;
    float gap_ = 0;
    int rows_ = 2;
    WeakPtr<Popup> selectItemPopup_;
    RefList<ShopAvatarRankingModel> topSales_;
    RefList<ShopAvatarRankingModel> newArrivals_;
    TabViewLayer* topSalesTabView_ = nullptr;
    TabViewLayer* newArrivalTabView_ = nullptr;
    Pages topSalesPages_;
    Pages newArrivalPages_;
    std::vector<ExpandTouchableSprite*> thumbnails_;
};
