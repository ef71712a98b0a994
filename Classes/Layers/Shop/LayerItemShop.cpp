#include "Layers/Shop/LayerItemShop.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Item/PurchaseItemPopup.h"
#include "Layers/Shop/LayerShopInterface.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/ModelManager.h"

namespace {

using Purchase = PurchaseItemPopupType;

/// A button works when one of its catalogues has something on sale now.
struct Button {
    Vec2 position;
    Purchase type;
    std::vector<Purchase> catalogues;
};

const Button kButtons[] = {
    {{0, 590}, Purchase::StoryTicket, {Purchase::StoryTicket}},
    {{160, 590}, Purchase::Stamina, {Purchase::Stamina}},
    {{320, 590}, Purchase::RoomStorageUp, {Purchase::RoomStorageUp}},
    {{480, 590}, Purchase::ChangePartner, {}},
    {{0, 400}, Purchase::EleganceUp, {Purchase::EleganceUp}},
    {{160, 400},
     Purchase::QueenDegreeBoth,
     {Purchase::QueenDegreeBoth, Purchase::QueenDegreeB, Purchase::QueenDegreeA}},
    {{320, 400}, Purchase::GachaPoint, {Purchase::GachaPoint}},
    {{480, 400}, Purchase::GachaMedal, {Purchase::GachaMedal}},
    {{0, 210}, Purchase::BeautyUp, {Purchase::BeautyUp}},
    {{160, 210}, Purchase::Other, {Purchase::Other}},
};

bool isAvailable(const Button& button) {
    if (button.type == Purchase::ChangePartner) return true;
    if (button.type == Purchase::GachaMedal && !ModelManager::getInstance()->getGachaDataManager()->isOpenEventGacha())
        return false;
    return std::ranges::any_of(button.catalogues,
                               [](Purchase type) { return !PurchaseItemPopup::getCatalogue(type).empty(); });
}

}  // namespace

bool LayerItemShop::initWithInterface(LayerShopInterface* shop) {
    if (!shop || !BaseLayerMain::initWithParentScene(shop->getParentScene())) return false;
    shop_ = shop;
    auto* background = BaseSprite::create("shop/item/shop_item_background.png");
    background->setAnchorPoint(anchor::kBottom);
    background->setPosition(getLayerSize().width / 2, 0);
    addChild(background, 0);
    addBtnLayer();
    return true;
}

void LayerItemShop::addBtnLayer() {
    for (int number = 1; const Button& spec : kButtons) {
        auto* button = KRTButton::create(engine::format("shop/item/shop_item_button_%d.png", number++));
        button->setAnchorPoint(anchor::kBottomLeft);
        button->setPosition(spec.position);
        onTap(button, [this, type = spec.type] {
            purchaseType_ = type;
            createPurchasePopup();
        });
        addChild(button, 0);
        button->setTouchEnable(isAvailable(spec));
    }
}

void LayerItemShop::createPurchasePopup() {
    ItemPopupManager::getInstance()->showPurchaseItemFlow(purchaseType_, this, this);
}

void LayerItemShop::didUseItem(ItemLv kind, ItemLv2) {
    if (kind != ItemLv::Other) return;
    std::vector<int> days = ModelManager::getInstance()->getLoginBonusModelManager()->getRecieveLoginCountList();
    if (!days.empty()) LoginBonusFlash::grant(this, this, std::move(days), true);
}

void LayerItemShop::didTapGachaButton() {
    shop_->replaceLayerAsRootLayer(LayerType::Gacha);
}

void LayerItemShop::didTapMiniGameButton() {
    shop_->pushLayer(LayerType::MiniGameTop);
}

void LayerItemShop::didTapEventGachaButton() {
    const auto gachas = ModelManager::getInstance()->getGachaDataManager()->getEventGachaModelList();
    if (gachas.empty()) return;
    shop_->replaceLayerAsRootLayer(LayerType::EventGacha, VariantMap{{"GachaID", gachas.front()->getGachaID()}});
}

void LayerItemShop::startLoginBonusFlash() {
    shop_->hideStatusAreaAndTitleBar(false);
    shop_->hideGlobalNavigation(false);
}

void LayerItemShop::finishLoginBonusFlash() {
    shop_->showStatusAreaAndTitleBar(true);
    shop_->showGlobalNavigation(true);
}

void LayerItemShop::didPushLayerLoginBonus() {
    shop_->replaceLayerAsRootLayer(LayerType::LoginBonus);
}
