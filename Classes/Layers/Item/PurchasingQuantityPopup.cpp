/*
 * Takes a quantity, has it confirmed, and sends the purchase in one of two ways. Ordinary items
 * are bought and then offered for use, or for medals followed by a report. Storage items are
 * bought and used in one batch, and the sheet can move between room and garden while it is open.
 * type_, item_ and count_ are shared by all steps and read at the time of the tap, so the
 * confirmation and the request follow the latest choice.
 */
#include "Layers/Item/PurchasingQuantityPopup.h"

#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Layers/Item/PurchaseItemConfirmPopup.h"
#include "Layers/Item/PurchaseItemPopup.h"
#include "Layers/Item/PurchasedItemPopup.h"
#include "Layers/Item/UseItemPopup.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "layouts/item/purchase.h"

using namespace item_popup;

namespace {

namespace box = popups::itembox;
using Storage = box::PurchaseStorageUpQuantityPopup;
using Quantity = box::PurchaseQuantityPopup;
// The code shared by both sheets finds these two buttons by Quantity's tags, even on the storage
// sheet. If the layouts parted, the taps would be bound to the wrong buttons or to none.
static_assert(Storage::kCancel == Quantity::kCancel && Storage::kPurchase == Quantity::kPurchase);

}  // namespace

bool PurchasingQuantityPopup::initWithItemModel(ShopItemBaseModel* item, PurchaseItemPopupType type) {
    if (!item) return false;
    item_ = item;
    type_ = type;
    if (isStorageUp()) {
        if (!initTemplateFor<Storage>("アバター保存数UPアイテム購入")) return false;
        sheet_ = addLayout(this, Storage::kPath);
        onTap(sheet_, Storage::kRoom, [this] { selectStorageUp(PurchaseItemPopupType::RoomStorageUp); });
        onTap(sheet_, Storage::kGarden, [this] { selectStorageUp(PurchaseItemPopupType::GardenStorageUp); });
        showStorageUp();
    } else {
        if (!initTemplateFor<Quantity>("アイテムの購入数選択")) return false;
        sheet_ = addLayout(this, Quantity::kPath, {item->getName(), item->getPointPrice()});
        addIcon(sheet_, item, spotIn(Quantity::kPath, Quantity::kIcon));
    }
    hideCloseButton();
    // What is free is given one at a time.
    const int affordable = item->getPointPrice() > 0 ? user()->getPoint() / item->getPointPrice() : 1;
    addPicker(sheet_,
              isStorageUp() ? spotOf(Storage::kPath, Storage::kPicker) : spotOf(Quantity::kPath, Quantity::kPicker),
              affordable, 1, this);
    closeOnTap(Quantity::kCancel);
    onTap(sheet_, Quantity::kPurchase, [this] {
        // Which purchase to run is decided only when the player confirms.
        PurchaseItemConfirmPopup::ask(this, item_, count_,
                                      [this] { isStorageUp() ? purchaseStorageUpItem() : purchaseItem(); });
    });
    return true;
}

void PurchasingQuantityPopup::changePurchaseButtonTouchEndCallback(std::function<void()> action) {
    onTap(sheet_, Quantity::kPurchase, std::move(action));
}

void PurchasingQuantityPopup::onPushNumberInputButton(NumberInput* input, NumberInputButtonType) {
    count_ = input->getNumber();
    // Storage sheets preview the result with each change: 12 places and a count of 3 show 15.
    if (isStorageUp()) setText(sheet_, Storage::kStorageAfter, std::to_string(getStorage() + count_));
}

int PurchasingQuantityPopup::getStorage() const {
    return isRoom() ? user()->getMaxRoomCount() : user()->getMaxGardenCount();
}

void PurchasingQuantityPopup::selectStorageUp(PurchaseItemPopupType type) {
    const auto onSale = PurchaseItemPopup::getCatalogue(type);
    // An empty catalogue leaves the old choice standing. Returning before any assignment keeps
    // type_ and item_ in step, and keeps front() off an empty list.
    if (type == type_ || onSale.empty()) return;
    type_ = type;
    item_ = onSale.front();
    showStorageUp();
}

// Redraws all that depends on the type: the marked button, icon, price and both storage numbers.
// The count survives a switch, so the number after the purchase is worked out with it again.
void PurchasingQuantityPopup::showStorageUp() {
    setChosen(sheet_, Storage::kRoom, isRoom());
    setChosen(sheet_, Storage::kGarden, !isRoom());
    if (storageIcon_) storageIcon_->removeFromParent();
    storageIcon_ = addIcon(sheet_, item_, spotIn(Storage::kPath, Storage::kIcon));
    storageIcon_->setScale(0.8f);
    setText(sheet_, Storage::kPrice,
            engine::format(isRoom() ? "ジュエル%dで部屋アバター保存枠を1増やすことができます"
                                    : "ジュエル%dで庭アバター保存枠を1増やすことができます",
                           item_->getPointPrice()));
    setText(sheet_, Storage::kStorageNow, std::to_string(getStorage()));
    setText(sheet_, Storage::kStorageAfter, std::to_string(getStorage() + count_));
}

void PurchasingQuantityPopup::purchaseItem() {
    VariantList batch{PurchaseItemConfirmPopup::buyRequest(item_, count_)};
    // The items are fetched again after the purchase because the popups that follow subtract what
    // was bought from the owned count.
    Request::append(batch, {action::kItem, action::kStatus});
    if (type_ == PurchaseItemPopupType::GachaMedal) Request::append(batch, {action::kGetSpecialGacha});
    sendBatch(this, std::move(batch), {.done = [this] { didPurchaseItem(); }});
}

void PurchasingQuantityPopup::didPurchaseItem() {
    if (type_ == PurchaseItemPopupType::GachaMedal) {
        if (auto* popup = PurchasedItemPopup::create(type_, item_, count_)) {
            popup->setPurchasedPopupDelegate(purchasedDelegate_);
            popup->show();
        }
    } else if (auto* popup = UseItemPopup::createWithAfterPurchase(type_, item_, count_)) {
        popup->setUseItemDelegate(useDelegate_);
        // The next popup takes over this one's delegate, so whoever opened this popup also hears
        // from the one that follows it.
        popup->setDelegate(getDelegate());
        popup->show();
    }
    // The list is a sibling under the same parent and is found by its tag; the cast passes over
    // any other node with that number. A purchase closes it even when no further popup could be
    // made.
    if (const Node* scene = getParent()) {
        if (auto* list = dynamic_cast<PurchaseItemPopup*>(scene->getChildByTag(PurchaseItemPopup::kTag))) list->hide();
    }
    hide();
}

void PurchasingQuantityPopup::purchaseStorageUpItem() {
    // The order matters: the units must be bought before they can be used, and the new limits are
    // asked for after the use.
    VariantList batch{PurchaseItemConfirmPopup::buyRequest(item_, count_), Request::getRequestParam(action::kItem),
                      ItemUse::useRequest(item_->getItemId(), count_)};
    Request::append(batch, {action::kMaxvalue, action::kStatus});
    sendBatch(this, std::move(batch), {.done = [this] { didPurchaseStorageUpItem(); }});
}

void PurchasingQuantityPopup::didPurchaseStorageUpItem() {
    const std::string text =
        engine::format(isRoom() ? "お部屋の保存枠が%d増えました！" : "お庭の保存枠が%d増えました！", count_);
    using Result = box::DidPurchaseStorageUpItem;
    // The limits are already refreshed here, so the old one is found by subtraction: 15 now, after
    // 3 units, gives 12 before.
    if (Popup* popup = Popup::open<Result>("購入完了", {text, getStorage() - count_, getStorage()})) {
        popup->hideCloseButton();
        // The handler holds the item's id and the delegate rather than this popup, which is hidden
        // by the time OK is tapped. The weak delegate is tested before each call, since the first
        // call may end it.
        onTap(popup, Result::kOk, [popup, delegate = useDelegate_, itemId = item_->getItemId()] {
            if (const ItemModel* item = ModelManager::getInstance()->getItemModelManager()->getItemById(itemId)) {
                if (delegate) delegate->didUseItem(item->getLv1(), item->getLv2());
                if (delegate) delegate->didFinishConfirmUseItem(item->getLv1(), item->getLv2());
            }
            popup->hide();
        });
    }
    AdSDKSender::sendGoogleAnalytics("PurchaseItem", "Purchase", item_->getName(), item_->getItemId());
    hide();
}
