#pragma once

#include "BaseClasses/PopupDelegate.h"
#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"
#include "Models/Item/UseItemPopupDelegate.h"
#include "Models/ScenarioEvent/ScenarioEventShopItemModel.h"

class NinePatchTouchableSprite;
class ShopItemBaseModel;

/// The shop of an event: its banners to the support sets and the epilogues, and a row of cards, one for each of its
/// items on sale, whose button buys the item, or uses it once the player has some.
class LayerScenarioEventShop final : public BaseLayerScenarioEvent, public PopupDelegate, public UseItemPopupDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::NavigationOnly;
    static LayerScenarioEventShop* createWithArguments(VariantMap arguments, Navigator* scene) {
        return engine::makeWith<LayerScenarioEventShop>(&LayerScenarioEventShop::initWithArguments,
                                                        std::move(arguments), scene);
    }

    void transitionLayerAnimationWillStart(bool incoming) override;
    void popupWillRemove(Popup* popup) override;
    void didTapMiniGameButton() override;

    /// The pictures of that event that the shop shows whatever its answers (its layouts name the rest), to be decoded
    /// while they come.
    static std::vector<std::string> eventPictures(const ScenarioEventCommonModel& event);

private:
    bool initWithArguments(VariantMap arguments, Navigator* scene);
    void getScenarioEventShop();
    void initWithView();
    /// What the view shows, to be decoded before it is built.
    std::vector<std::string> pictures() const;
    /// The row of cards, `size` large, whose top left is at `topLeft`.
    void makeRecommendScrollView(Vec2 topLeft, Size size);
    engine::Node* makeRecommendModelLayer();
    void showPurchaseOrUseItemPopup(int index);
    /// The catalogue entry of the shop's entry at `index`; null outside the list or once its sale has ended.
    ShopItemBaseModel* catalogueItemAt(int index) const;
    /// The catalogue entry of a shop's entry, as above. The shop's list is read from its master at each call.
    static ShopItemBaseModel* catalogueItem(const ScenarioEventShopItemModel& entry);

    RefList<ScenarioEventShopItemModel> shopItemList_;
    WeakPtr<NinePatchTouchableSprite> lastTappedButton_;
    int selectedIndex_ = -1;
};
