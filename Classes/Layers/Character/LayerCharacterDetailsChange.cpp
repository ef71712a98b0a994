// The popups that lead from the character details to a change of partner.

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Character/LayerCharacterDetails.h"
#include "Layers/Item/PurchasingQuantityPopup.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/Item/ItemRequests.h"
#include "Models/ModelManager.h"
#include "Models/Shop/ShopItemBaseModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "layouts/chara/chara.h"
#include "layouts/item/purchase.h"

namespace {

using Notification = layout::chara::CharaChangeNotification;
using Purchase = layout::chara::CharaChangePurchase;
using ChangeWithItem = layout::chara::CharaChangeHaveitemDirectlyChangeBf;
using Pictures = layout::chara::ChangePictures;

constexpr char kNarration[] = "お相手変更するんだな？\n注意点を書いておくから、くれぐれも注意して進むんだぞ";
constexpr char kCaution[] =
    "①今のお相手のクイーン度や、ストーリー進行度はリセットされるらしい。\n\n"
    "②エレガンスの数値も、最初のお相手選択時の数値にリセットされるからな。\n\n"
    "③それから、今のお相手のガチャを利用することができなくなる。"
    "同じガチャを利用するには、もう一度、同じお相手を選択する必要があるから注意が必要だな。\n\n"
    "④シークレットエンドクリア後にクイーン度がMAXだともらえるお相手からの特別な贈り物を手に入れるには、"
    "もう一度、同じお相手のクイーン度を0からあげる必要があるみたいだぞ。";

/// A popup that only its own buttons close, with a picture on its layout at the spot `spot` of the pictures' layout.
template <class Layout>
Popup* openStep(const char* title, VariantList placeholders, engine::Node* picture, int spot) {
    Popup* popup = Popup::open<Layout>(title, std::move(placeholders));
    popup->hideCloseButton();
    picture->setPosition(spotRect(Pictures::kPath, spot, {}).origin);
    popup->addPart(picture);
    return popup;
}

// Any item of the partner-change kind counts here, whether or not it is the one on sale.
RefList<ItemModel> getOwnChangeItems() {
    return ModelManager::getInstance()->getItemModelManager()->getOwnItemsByLv(ItemLv::ChangePartner);
}

}  // namespace

// Starts the change of partner. The id is stored now, so that the popups that follow and the final
// request do not depend on the page in view. The change needs no item while the tutorial is
// unfinished or the user has no partner, and the request then goes out directly. Otherwise the
// path runs through popupConfirmation and popupPurchase to addPopupDoChangeBF, with a purchase in
// between if no item is owned.
void LayerCharacterDetails::touchFallInLoveBtn() {
    if (getCurrentOpenStatus() != OpenStatus::Open) return;
    UserModel* user = ModelManager::getInstance()->getUserModel();
    requestCharaId_ = getCharaIDbyPageViewIndex(currentIndex_);
    user->setSelectedCharaId(requestCharaId_);
    const bool isFree = !user->getIsTutorialFinished() || user->getCharaId() == CharacterModel::kNoPartner;
    isFree ? prepareResponse(requestCharaId_, PeepingType::PartnerChange) : popupConfirmation();
}

void LayerCharacterDetails::popupConfirmation() {
    confirmationPopup_ = openStep<Notification>("お相手変更しますか？", {},
                                                NarratorSprite::createWithSerif(kNarration, CharacterModel::kNarrator),
                                                Pictures::kNarrator);
    setText(confirmationPopup_, Notification::kCaution, kCaution);
    confirmationPopup_->closeOnTap(Notification::kGiveUp);
    // A plain onTap leaves this popup open beneath the next ones, so declining there leads back to
    // it. doChangeBoyFriend removes it in the end.
    onTap(confirmationPopup_, Notification::kProceed, engine::guarded(this, [this] { popupPurchase(); }));
}

bool LayerCharacterDetails::isHaveItem() {
    return !getOwnChangeItems().empty();
}

// Chooses among three ways: an owned item leads straight to its use, no item on sale ends in a
// prompt, and otherwise the purchase is offered. Only the last way reaches popupQuantity and
// popupPurchaseComplete, which is why they use shopItem_ without a check.
void LayerCharacterDetails::popupPurchase() {
    if (isHaveItem()) return addPopupDoChangeBF();
    if (!shopItem_) return Popup::createPrompt("お相手変更できません")->show();
    Popup* popup = openStep<Purchase>("お相手変更できません", {shopItem_->getName(), shopItem_->getPointPrice()},
                                      shopItem_->getThumbnailImage(), Pictures::kOnSale);
    popup->closeOnTap(Purchase::kNotBuy);
    popup->closeOnTap(Purchase::kBuy, engine::guarded(this, [this] { popupQuantity(); }));
}

void LayerCharacterDetails::popupQuantity() {
    quantityPopup_ = PurchasingQuantityPopup::createWithItemModel(shopItem_, PurchaseItemPopupType::ChangePartner);
    if (!quantityPopup_) return;
    // Routes the purchase button to popupPurchaseComplete, which sends the order itself and then
    // goes on with the change.
    quantityPopup_->changePurchaseButtonTouchEndCallback(engine::guarded(this, [this] { popupPurchaseComplete(); }));
    quantityPopup_->show();
}

void LayerCharacterDetails::popupPurchaseComplete() {
    // The count must be read before the popup is removed below: quantityPopup_ is a weak pointer
    // and may be null afterwards.
    const Variant order =
        requests::buyItem(PayWith::Points, shopItem_->getShopId(), quantityPopup_->getPurchaseCount());
    quantityPopup_->remove();
    // The item request travels with the order, because addPopupDoChangeBF looks up the owned items
    // as soon as the sending is done.
    send({order, Request::getRequestParam(action::kItem)}, {.done = [this] { addPopupDoChangeBF(); }});
}

void LayerCharacterDetails::addPopupDoChangeBF() {
    // The item on sale is preferred, so that after a purchase the popup shows the one just bought.
    // Without a shop item the lookup is skipped and the owned items decide.
    const BaseItemModel* item =
        shopItem_ ? ModelManager::getInstance()->getItemModelManager()->getOwnItemByItemId(shopItem_->getItemId())
                  : nullptr;
    // An item of the kind that is not the one on sale serves as well.
    const RefList<ItemModel> owned = getOwnChangeItems();
    if (!item && !owned.empty()) item = owned.front();
    // With nothing owned there is nothing to use, so no popup opens and the confirmation stays as
    // it was.
    if (!item) return;
    Popup* popup = openStep<ChangeWithItem>("お相手変更", {item->getName(), item->getCount()},
                                            item->getThumbnailImage(), Pictures::kHeld);
    // The layout is also that of a purchase in the shop.
    setShown(popup, ChangeWithItem::kJustBought, false);
    // With the just-bought part hidden, the effect label moves to the spot laid out for it alone.
    // If the label is not found, nothing is moved.
    if (Node* label = findByTag(popup, ChangeWithItem::kEffect))
        arrange(ChangeWithItem::kPath, {{ChangeWithItem::kEffectAlone, label}});
    popup->closeOnTap(ChangeWithItem::kNo);
    popup->closeOnTap(ChangeWithItem::kYes, engine::guarded(this, [this] { doChangeBoyFriend(); }));
}

// Ends the path: the confirmation popup, open since the first step, is removed if it still exists,
// and the request carries the id stored by touchFallInLoveBtn.
void LayerCharacterDetails::doChangeBoyFriend() {
    if (confirmationPopup_) confirmationPopup_->remove();
    prepareResponse(requestCharaId_, PeepingType::PartnerChange);
}
