/*
 * Shows a sale as a popup of pages and follows a purchase made from it. show() builds a page for
 * each set with a known item, adds the sample page last if the sale has one, and keeps the
 * purchase buttons by item id. A tap on a button stores the item being bought. When the popup
 * tagged as bought goes away, popupWillRemove() refreshes the buttons and opens the purchased
 * popup. The delegate hears of the way to the present box and of the sale popup's end.
 */
#include "Layers/CombinedSale/CombinedSalePopup.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/CombinedSale/SaleParts.h"
#include "Layers/Item/PurchaseSingleItemPopup.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/Item/ItemModel.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "UtilClasses/FontUtils.h"

#include "layouts/sale/places.h"
namespace {

using Page = layout::sale::SetPopupPage;

Size measure(int tag) {
    return spotRect(Page::kPath, tag, {}).size;
}

}  // namespace

CombinedSalePopup* CombinedSalePopup::createWithCombinedSaleID(int combinedSaleId) {
    return engine::makeWith<CombinedSalePopup>(&CombinedSalePopup::initWithSale,
                                               stores::combinedSales()->getCombinedSaleModelById(combinedSaleId));
}

CombinedSalePopup* CombinedSalePopup::createWithGachaID(int gachaId) {
    return engine::makeWith<CombinedSalePopup>(&CombinedSalePopup::initWithSale,
                                               stores::combinedSales()->getCombinedSaleModelByGachaId(gachaId));
}

// An unknown sale still makes a controller: sale_ stays null, sets() is then empty, and show()
// returns null.
bool CombinedSalePopup::initWithSale(CombinedSaleModel* sale) {
    sale_ = sale;
    return true;
}

RefList<CombinedSaleItemModel> CombinedSalePopup::sets() const {
    RefList<CombinedSaleItemModel> known;
    if (sale_) {
        // A set whose item the master lacks has no name or icon to offer.
        std::ranges::copy_if(sale_->getItemList(), std::back_inserter(known),
                             [](const CombinedSaleItemModel* set) { return set->getItemModel() != nullptr; });
    }
    return known;
}

// The index counts the sets in the order of sets(), and any other index means the sample. With
// three sets, 0 to 2 give item names and 3 gives the sample's title.
std::string CombinedSalePopup::getCombinedSalePopupTitle(int index) const {
    const RefList<CombinedSaleItemModel> shown = sets();
    if (index >= 0 && index < std::ssize(shown)) return shown[index]->getItemModel()->getName();
    return sale_ ? sale_->getSampleTitle() : "";
}

std::string CombinedSalePopup::buttonImage(Status status) const {
    // The path for the purchasable state decides for the purchased state as well, so a sale
    // without it uses the shared pictures for both. The out-of-sale picture is shared by all
    // sales. Needs a sale.
    const bool hasOwn = !sale_->getButtonPurchasePointPath().empty();
    switch (status) {
        case Status::Purchasable:
            return hasOwn ? sale_->getButtonPurchasePointPath()
                          : "combined_sale/combined_sale_button_purchase_point.png";
        case Status::OutOfSale: return "combined_sale/combined_sale_button_out_of_sale.png";
        default: return hasOwn ? sale_->getButtonPurchasedPath() : "combined_sale/combined_sale_button_purchased.png";
    }
}

engine::Node* CombinedSalePopup::makeSetPage(CombinedSaleItemModel* set, Size& pageSize) {
    auto* page = engine::Node::create();
    auto* button = place(page, KRTButton::create(buttonImage(set->getStatus())), {});
    // Not swallowed, so that a drag which starts on the button can also reach the page view.
    button->setSwallow(false);
    button->setTouchEnable(set->getStatus() == Status::Purchasable);
    // The popup may outlive this controller, which its owner lets go with the screen.
    onTap(button, engine::guarded(this, [this, set = RefPtr<CombinedSaleItemModel>(set)] {
              purchaseItem_ = sale_parts::buy(set, this);
          }));
    // Kept by item id, so that the refresh after a purchase can match each button with the set's
    // new status.
    purchaseButtons_[set->getItemId()] = button;

    const std::string& ownBackground = sale_->getDetailBackgroundPath();
    // The sale's own background goes first, then the one set by the owner. With neither, the set's
    // detail picture becomes the page itself; otherwise it is laid on the middle of the
    // background.
    const std::string& background = ownBackground.empty() ? background_ : ownBackground;
    BaseSprite* picture = place(page, BaseSprite::create(background.empty() ? set->getDetailPath() : background), {});
    arrange(Page::kPath, {{Page::kButton, button}, {Page::kPicture, picture}});
    if (!background.empty())
        place(picture, BaseSprite::create(set->getDetailPath()), picture->getContentSize().center());
    // The page is as high as the top edge of its picture. Each call overwrites the size, so show()
    // goes on with that of the last set.
    pageSize = {measure(Page::kPage).width, picture->getBoundingBox().maxY()};
    page->setContentSize(pageSize);
    page->setAnchorPoint(anchor::kMiddle);
    return page;
}

Popup* CombinedSalePopup::show() {
    const RefList<CombinedSaleItemModel> shown = sets();
    // Without a sale the list is empty as well, so sale_ is not null below this line, which
    // makeSetPage() and buttonImage() rely on.
    if (shown.empty()) return nullptr;
    purchaseButtons_.clear();
    Size pageSize;
    engine::Node::Children pages;
    for (CombinedSaleItemModel* set : shown) pages.push_back(makeSetPage(set, pageSize));
    // The sample comes after all sets, so its page index equals the number of sets, for which the
    // title lookup gives the sample's title.
    if (!sale_->getSamplePath().empty()) {
        auto* page = engine::Node::create();
        page->setContentSize(pageSize);
        page->setAnchorPoint(anchor::kMiddle);
        BaseSprite* sample = place(page, BaseSprite::create(sale_->getSamplePath()), pageSize.center());
        if (const float width = sample->getContentSize().width; width > 0) {
            // The picture takes nine tenths of the page's width: on a page 600 wide, one of 1200
            // is scaled by 0.45 to 540. A picture without width is left alone, as it would divide
            // by zero.
            sample->setScale(0.9f * pageSize.width / width);
        }
        auto* note =
            BaseLabel::createWithTTF(FontUtils::getConfig(20, FontUtils::FontType::Regular), sale_parts::kSampleNote,
                                     engine::TextHAlignment::Center, static_cast<int>(pageSize.width));
        note->setColor({255, 0, 0});
        arrange(layout::sale::SamplePage::kPath, {{layout::sale::SamplePage::kNote, place(page, note, {})}});
        pages.push_back(page);
    }

    // The layout gives the height needed around the page, which differs with and without a title.
    const int room = static_cast<int>(measure(isShowTitle_ ? Page::kTitledRoom : Page::kUntitledRoom).height);
    Popup* popup = Popup::createByTemplate(static_cast<int>(pageSize.height) + room,
                                           isShowTitle_ ? getCombinedSalePopupTitle(index_) : "");
    if (!popup) return nullptr;
    auto* view = CustomPageView::create(pageSize, pageSize, pages, index_);
    view->setIgnoreAnchorPointForPosition(false);
    view->setContentSize(pageSize);
    view->setAnchorPoint(anchor::kBottom);
    view->setPosition(pageSize.width / 2, 0);
    popup->addPart(view);
    if (isShowTitle_) {
        // The popup is held weakly, since the view with this callback lies inside it and a strong
        // reference would make a cycle.
        view->setDidChangePageCallback(engine::guarded(this, [this, popup = WeakPtr<Popup>(popup)](long page) {
            if (popup) popup->setPopupTitle(getCombinedSalePopupTitle(static_cast<int>(page)));
        }));
    }
    // The tag lets popupRemoved() tell this popup from the others that report to the same
    // delegate.
    popup->setTag(kPopupTag);
    popup->setDelegate(this);
    popup_ = popup;
    popup->show();
    return popup;
}

void CombinedSalePopup::updateCombinedSalePopupPurchaseButtonList() {
    if (!popup_ || !sale_) return;
    // Looked up again by id, so that the statuses come from the manager's current record and not
    // from the one held since creation.
    const CombinedSaleModel* fresh = stores::combinedSales()->getCombinedSaleModelById(sale_->getCombinedSaleId());
    if (!fresh) return;
    const auto states = fresh->getItemListMap();
    for (const auto& [itemId, button] : purchaseButtons_) {
        const CombinedSaleItemModel* set = recordAt(states, itemId);
        // A set that the current record no longer lists counts as out of sale, and its button
        // stops taking taps.
        const Status status = set ? set->getStatus() : Status::OutOfSale;
        button->setTouchEnable(status == Status::Purchasable);
        const std::string image = buttonImage(status);
        button->changeSprite(image, image, "");
    }
}

void CombinedSalePopup::popupWillRemove(Popup* popup) {
    if (popup->getTag() != PurchaseSingleItemPopup::kBought || !purchaseItem_) return;
    // The buttons are refreshed first, so that the sale popup under the purchased popup already
    // shows the new status.
    updateCombinedSalePopupPurchaseButtonList();
    showPurchasedPopup();
}

void CombinedSalePopup::showPurchasedPopup() {
    Popup* done =
        sale_parts::openPurchasedPopup(purchaseItem_, {purchaseItem_->getName(), purchaseItem_->getPointPrice()});
    if (!done) return;
    done->setPopupTitle(purchaseItem_->getName());
    if (BaseLabel* title = done->getTitleLabel())
        title->setTTFConfig(FontUtils::getConfig(22, FontUtils::FontType::Bold));
    // The controller may be dropped by its owner when the popups close, so the button holds it meanwhile.
    sale_parts::onPresentBox(done, [self = RefPtr<CombinedSalePopup>(this), done] {
        // The delegate is told while both popups are still there. The sale popup may have gone by
        // then, in which case popup_ is null.
        if (self->delegate_) self->delegate_->combinedSaleDidPurchasePopupOnPushPresentboxButton();
        done->hide();
        if (self->popup_) self->popup_->hide();
    });
}

void CombinedSalePopup::popupRemoved(Popup* popup) {
    // Without this check the end of a purchase popup would be reported as the end of the sale.
    if (popup->getTag() != kPopupTag) return;
    popup_ = nullptr;
    if (delegate_) delegate_->combinedSalePopupClosed();
}
