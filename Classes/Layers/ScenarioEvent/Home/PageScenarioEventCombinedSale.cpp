/*
 * Lays out one set with its texts, thumbnail and price button, and follows a purchase to its end.
 * A tap hands the set to sale_parts::buy together with this page, and popupWillRemove picks up the
 * result when a popup closes: it redraws the button, tells the offer popup and opens the purchase
 * notice. From that notice the player can go on to the present box, which first closes the offer.
 * The offer popup and the navigator are held weakly, so each use checks that they still exist.
 */
#include "Layers/ScenarioEvent/Home/PageScenarioEventCombinedSale.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/CombinedSale/SaleParts.h"
#include "Layers/Item/PurchaseSingleItemPopup.h"
#include "Layers/ScenarioEvent/Home/PopupScenarioEventCombinedSale.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/Item/ItemModel.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModel.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/event/home.h"
#include "layouts/event/places.h"
#include "layouts/sale/sale.h"

namespace {

using Layout = layout::scenario_event::CombinedSalePage;
using Status = CombinedSaleItemModel::CombinedSaleItemStatus;
constexpr float kHeaderScale = 0.95f;
constexpr char kPurchaseButton[] = "shop/avatar/shop_avatar_button_purchase_by_point.png";
constexpr char kPurchasedMark[] = "combined_sale/combined_sale_button_purchased.png";

}  // namespace

// Gives one line per present, each ended by a line break: three of an item named Ticket become
// "Ticket×3". A present without an item keeps its line and count, with the name left blank.
std::string PageScenarioEventCombinedSale::setItemsListText(const CombinedSaleItemModel& set) {
    std::string text;
    for (const PresentModel* present : set.getItemVector()) {
        const BaseItemModel* item = present->getItem();
        text += engine::format("%s×%s\n", item ? item->getName().c_str() : "",
                               std::to_string(present->getItemCount()).c_str());
    }
    return text;
}

void PageScenarioEventCombinedSale::setPopupCombinedSale(PopupScenarioEventCombinedSale* popup) {
    popup_ = popup;
}

bool PageScenarioEventCombinedSale::initByAvatarItemID(CombinedSaleItemModel* set, ScenarioEventCommonModel* common,
                                                       Navigator* scene) {
    // A page without a set is refused here, so the other methods use set_ unchecked. The common
    // model and the set's item may be null.
    if (!Layer::init() || !set) return false;
    scene_ = scene;
    set_ = set;
    commonModel_ = common;
    setContentSize(kSize);
    const ItemModel* item = set->getItemModel();
    // The values fill the layout by position, so a missing item or common model passes an empty
    // string to keep the later ones in their slots.
    content_ = UIGenerator::create(
        Layout::kPath,
        withPlaceholders({set->getSubTitle(), item ? item->getName() : "", item ? item->getDescription() : "",
                          common ? common->getLabelBackground1() : "", setItemsListText(*set)}));
    if (!content_) return false;
    place(this, content_, kSize.center());
    if (engine::Node* holder = findByTag(content_, Layout::kThumbnail); holder && item) {
        if (BaseSprite* thumbnail = item->getThumbnailImage(); thumbnail && thumbnail->getContentSize().height > 0) {
            // Fits the picture to the holder's height and keeps its proportions: a thumbnail 240
            // high in a holder 120 high is scaled by 0.5. The height check above prevents a
            // division by zero for an empty picture.
            thumbnail->setScale(holder->getContentSize().height / thumbnail->getContentSize().height);
            place(holder, thumbnail, holder->getContentSize().center());
        }
    }
    if (engine::Node* header = findByTag(content_, Layout::kHeader)) header->setScaleX(kHeaderScale);
    drawPurchaseButton();
    return true;
}

void PageScenarioEventCombinedSale::drawPurchaseButton() {
    // A set that was bought earlier gets the mark straight away and never has a button.
    if (set_->getStatus() == Status::Purchased) return drawDidPurchaseBtn();
    engine::Node* holder = findByTag(content_, Layout::kPurchase);
    purchaseButton_ = holder ? KRTButton::create(kPurchaseButton) : nullptr;
    if (!purchaseButton_) return;
    place(holder, purchaseButton_, holder->getContentSize().center());
    auto* price = BaseLabel::createWithTTF(FontUtils::getConfig(23, FontUtils::FontType::Bold),
                                           engine::format("%d", set_->getPointPrice()), engine::TextHAlignment::Right);
    price->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::LightBrown));
    // The price is first added to the button at the origin; arrange then moves it to its spot from
    // the shared offer layout.
    arrange(layout::event::OfferPlaces::kPath,
            {{layout::event::OfferPlaces::kPrice, place(purchaseButton_, price, {})}});
    // A set that is out of sale still shows its button and price but takes no touches, so
    // isBought() stays false for it.
    if (set_->getStatus() == Status::OutOfSale) {
        purchaseButton_->setColor(engine::color::kWhite);
        purchaseButton_->setTouchEnable(false);
    }
    onTap(purchaseButton_, [this] { onPushPurchaseButton(); });
}

// Runs both while the page is first built, when there is no button yet, and after a purchase. The
// pointer is cleared along with the node, because isBought() reads it and it would otherwise
// dangle.
void PageScenarioEventCombinedSale::drawDidPurchaseBtn() {
    if (purchaseButton_) purchaseButton_->removeFromParent();
    purchaseButton_ = nullptr;
    if (engine::Node* holder = findByTag(content_, Layout::kPurchase)) {
        place(holder, BaseSprite::create(kPurchasedMark), holder->getContentSize().center());
    }
}

void PageScenarioEventCombinedSale::onPushPurchaseButton() {
    sale_parts::buy(set_, this);
}

void PageScenarioEventCombinedSale::popupWillRemove(Popup* popup) {
    // Popups closed without a purchase carry another tag and change nothing on the page.
    if (!popup || popup->getTag() != PurchaseSingleItemPopup::kBought) return;
    // The status is asked from the manager again by item id, not read from set_. A set that is
    // still purchasable afterwards keeps its button, so it can be bought once more.
    const CombinedSaleItemModel* refreshed =
        ModelManager::getInstance()->getCombinedSaleModelManager()->getCombinedSaleItemModelByItemID(set_->getItemId());
    if (refreshed && refreshed->getStatus() != Status::Purchasable) drawDidPurchaseBtn();
    // Reported before the item check below, so the offer remembers the purchase even when there is
    // no item to show a notice for.
    if (PopupScenarioEventCombinedSale* offer = popup_.get()) offer->setIsPurchaseDone(true);
    const ItemModel* item = set_->getItemModel();
    if (!item) return;
    using Done = popups::shop::ShopDidPurchaseSingleItemAndPresent;
    const std::string title = "購入完了";
    Popup* done = sale_parts::openPurchasedPopup(Popup::templateHeight(Done::kSize, title), title, Done::kPath, item,
                                                 {item->getName(), set_->getPointPrice()});
    if (!done) return;
    // The notice can outlive this page, so its button holds the page weakly and merely hides the
    // notice if the page is gone.
    const WeakPtr<PageScenarioEventCombinedSale> self = this;
    sale_parts::onPresentBox(done, [self, done] {
        done->hide();
        if (self) self->combinedSaleDidPurchasePopupOnPushPresentboxButton();
    });
}

void PageScenarioEventCombinedSale::combinedSaleDidPurchasePopupOnPushPresentboxButton() {
    if (PopupScenarioEventCombinedSale* offer = popup_.get()) offer->hide();
    if (Navigator* scene = scene_) scene->pushLayer(LayerType::Presentbox, true);
}
