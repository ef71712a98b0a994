/*
 * Builds the popup for one newcomer offer out of the sale and the set that the offer names, with a
 * purchase button and a banner that both take taps. A tap on either raises a shared flag before
 * its callback runs. The closing handler reads that flag to tell a declined offer from a taken
 * one. Creation fails when the sale, the set or the button is not found.
 */
#include "Layers/CombinedSale/CombinedSaleNewcomerPopup.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/home/my_page.h"

using Layout = popups::combined_sale::CombinedSaleNewcomerPopup;

bool CombinedSaleNewcomerPopup::initWithOffer(const CombinedSaleNewcomerInfoModel* offer) {
    CombinedSaleModelManager* sales = ModelManager::getInstance()->getCombinedSaleModelManager();
    const CombinedSaleModel* sale = offer ? sales->getCombinedSaleModelById(offer->getCombinedSaleId()) : nullptr;
    set_ = sale ? recordAt(sale->getItemListMap(), offer->getItemId()) : nullptr;
    // A null offer ends here too: it gives no sale and so no set, and the check stops before the
    // offer is read again.
    if (!set_ || !initTemplateFor<Layout>(offer->getTitle())) return false;

    if (BaseLabel* title = getTitleLabel()) title->setTTFConfig(FontUtils::getConfig(22, FontUtils::FontType::Bold));
    addPart(UIGenerator::create(Layout::kPath, withPlaceholders({offer->getDetailPath(), set_->getDetailPath()})));
    Node* base = findByTag(this, Layout::kContent);
    button_ = findByTag<KRTButton>(base, Layout::kGetNow);
    if (!button_) return false;
    button_->changeSprite(sale->getButtonPurchaseNowPath(), sale->getButtonPurchaseNowPath(), "");

    banner_ = putInPlace(this, Layout::kBanner, KRTButton::create(offer->getBannerPath()));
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
    // The handler shares the flag itself, not the popup, so it sees a tap made at any time before
    // the closing.
    onClosed(owner, [isTapped = isTapped_, callback = std::move(callback)] {
        if (!*isTapped) callback();
    });
}
