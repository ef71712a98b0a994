/*
 * Connects the item shop's buttons to the purchase flow. A table ties each button's tag to what it
 * sells; building the page looks the buttons up, attaches their taps and disables those with
 * nothing to offer. A tap stores the purchase type and starts the flow with this layer as its
 * receiver, and the callbacks then use the shop to change screens or to hide and show its bars.
 */
#include "Layers/Shop/LayerItemShop.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Item/PurchaseItemPopup.h"
#include "Layers/Shop/LayerShopInterface.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/ModelManager.h"
#include "layouts/shop/shop.h"

namespace {

using Purchase = PurchaseItemPopupType;

using Items = layout::shop::Items;

/// A button works when one of its catalogues has something on sale now.
struct Button {
    // The type is what a tap opens; the catalogues serve only to decide whether the button works.
    int tag;
    Purchase type;
    std::vector<Purchase> catalogues;
};

const Button kButtons[] = {
    {Items::kTicket, Purchase::StoryTicket, {Purchase::StoryTicket}},
    {Items::kStamina, Purchase::Stamina, {Purchase::Stamina}},
    {Items::kStorage, Purchase::RoomStorageUp, {Purchase::RoomStorageUp}},
    {Items::kPartner, Purchase::ChangePartner, {}},
    {Items::kElegance, Purchase::EleganceUp, {Purchase::EleganceUp}},
    {Items::kDegree,
     Purchase::QueenDegreeBoth,
     {Purchase::QueenDegreeBoth, Purchase::QueenDegreeB, Purchase::QueenDegreeA}},
    {Items::kGachaPoint, Purchase::GachaPoint, {Purchase::GachaPoint}},
    {Items::kMedal, Purchase::GachaMedal, {Purchase::GachaMedal}},
    {Items::kBeauty, Purchase::BeautyUp, {Purchase::BeautyUp}},
    {Items::kOther, Purchase::Other, {Purchase::Other}},
};

// ChangePartner is settled first because its catalogue list is empty, and any_of over an empty
// list is false. Gacha medals need an open event gacha as well as stock. For the degree button one
// filled catalogue out of three is enough.
bool isAvailable(const Button& button) {
    if (button.type == Purchase::ChangePartner) return true;
    if (button.type == Purchase::GachaMedal && !ModelManager::getInstance()->getGachaDataManager()->isOpenEventGacha())
        return false;
    return std::ranges::any_of(button.catalogues,
                               [](Purchase type) { return !PurchaseItemPopup::getCatalogue(type).empty(); });
}

}  // namespace

bool LayerItemShop::initWithInterface(LayerShopInterface* shop) {
    // The null test has to come first, as the scene is taken from the shop.
    if (!shop || !BaseLayerMain::initWithParentScene(shop->getParentScene())) return false;
    shop_ = shop;
    page_ = addLayoutIn(this, Items::kPath, Rect{{}, getLayerSize()});
    addBtnLayer();
    return true;
}

void LayerItemShop::addBtnLayer() {
    for (const Button& spec : kButtons) {
        auto* button = findByTag<KRTButton>(page_, spec.tag);
        if (!button) continue;
        onTap(button, [this, type = spec.type] {
            purchaseType_ = type;
            createPurchasePopup();
        });
        // Availability is judged here, while the page is being built, not at the moment of the
        // tap.
        button->setTouchEnable(isAvailable(spec));
    }
}

// Uses the type stored by the tap handler, which must be set before this runs.
void LayerItemShop::createPurchasePopup() {
    ItemPopupManager::getInstance()->showPurchaseItemFlow(purchaseType_, this, this);
}

// Only items of kind Other can lead to a login bonus, and with no days waiting nothing is played.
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
    // The first event gacha in the list is the one opened; with an empty list the tap does
    // nothing.
    const auto gachas = ModelManager::getInstance()->getGachaDataManager()->getEventGachaModelList();
    if (gachas.empty()) return;
    shop_->replaceLayerAsRootLayer(LayerType::EventGacha, VariantMap{{"GachaID", gachas.front()->getGachaID()}});
}

// Must be paired with finishLoginBonusFlash, which brings back the bars hidden here.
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
