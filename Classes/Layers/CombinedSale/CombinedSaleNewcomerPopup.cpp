#include "Layers/CombinedSale/CombinedSaleNewcomerPopup.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/FontUtils.h"

bool CombinedSaleNewcomerPopup::initWithOffer(const CombinedSaleNewcomerInfoModel* offer) {
    CombinedSaleModelManager* sales = ModelManager::getInstance()->getCombinedSaleModelManager();
    const CombinedSaleModel* sale = offer ? sales->getCombinedSaleModelById(offer->getCombinedSaleId()) : nullptr;
    set_ = sale ? recordAt(sale->getItemListMap(), offer->getItemId()) : nullptr;
    if (!set_ || !initByTemplate(780, offer->getTitle())) return false;

    if (BaseLabel* title = getTitleLabel()) title->setTTFConfig(FontUtils::getConfig(22, FontUtils::FontType::Bold));
    addPart(UIGenerator::create("popups/combined_sale/combined_sale_newcomer_popup.json",
                                withPlaceholders({offer->getDetailPath(), set_->getDetailPath()})));
    constexpr int kGetNowButton = 1003;
    Node* base = findByTag(this, UIGenerator::kBackgroundTag);
    button_ = findByTag<KRTButton>(base, kGetNowButton);
    if (!button_) return false;
    button_->changeSprite(sale->getButtonPurchaseNowPath(), sale->getButtonPurchaseNowPath(), "");

    banner_ = place(base, KRTButton::create(offer->getBannerPath()), {285, 560});
    banner_->setScale(0.886f);
    banner_->setIsColorTouchEffectValid(false);
    banner_->setIsScaleTouchEffectValid(false);
    return true;
}

void CombinedSaleNewcomerPopup::listen(KRTButton* button, Callback callback) {
    onTap(button, [isTapped = isTapped_, callback = std::move(callback)] {
        *isTapped = true;
        callback();
    });
}

void CombinedSaleNewcomerPopup::onDeclined(const Ref* owner, Callback callback) {
    onClosed(owner, [isTapped = isTapped_, callback = std::move(callback)] {
        if (!*isTapped) callback();
    });
}
