/*
 * Decides which popup or screen a request to use or buy an item leads to. A use flow turns the
 * item kind into a pair of popup types, loads the owned items into `items_`, and then opens the
 * use popup, a choice of using or buying, the character list, or an offer to buy. `useType_` and
 * `items_` stay in the manager between popups, since after the choice popup they are read only
 * when the player taps. The buying side gets what it needs as arguments.
 */
#include "Layers/Item/ItemPopupManager.h"

#include "BaseClasses/Tags.h"
#include "Layers/Item/PurchaseItemPopup.h"
#include "Layers/Item/PurchasingQuantityPopup.h"
#include "Layers/Item/UsePurchasedItem.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "ScreenKit/SceneSource.h"
#include "layouts/item/purchase.h"
#include "layouts/item/use.h"

namespace {

using From = ItemPopupManager::ItemPopupFrom;
using Purchase = PurchaseItemPopupType;
using Use = UseItemPopupType;

using Choice = layout::item::UseOrPurchase;
using NotFound = popups::itembox::ItemNotFoundPopup;

/// The popups for a kind: the one that uses it, and the one that sells it.
struct Flow {
    ItemLv kind;
    Use use;
    Purchase purchase;
};

// Kinds without a row here end the flow without a popup. Campaign items share the popups of Other,
// and garden storage is sold under the room storage type.
constexpr Flow kFlows[] = {
    {ItemLv::StoryTicket, Use::StoryTicket, Purchase::StoryTicket},
    {ItemLv::StaminaRecovery, Use::Stamina, Purchase::Stamina},
    {ItemLv::GachaPoint, Use::GachaPoint, Purchase::GachaPoint},
    {ItemLv::RoomStorageUp, Use::RoomStorageUp, Purchase::RoomStorageUp},
    {ItemLv::GardenStorageUp, Use::GardenStorageUp, Purchase::RoomStorageUp},
    {ItemLv::EleganceUp, Use::EleganceUp, Purchase::EleganceUp},
    {ItemLv::BeautyUp, Use::BeautyUp, Purchase::BeautyUp},
    {ItemLv::GachaMedal, Use::GachaMedal, Purchase::GachaMedal},
    {ItemLv::ChangePartner, Use::ChangePartner, Purchase::ChangePartner},
    {ItemLv::Other, Use::Other, Purchase::Other},
    {ItemLv::QueenDegreeBoth, Use::QueenDegreeBoth, Purchase::QueenDegreeBoth},
    {ItemLv::Campaign, Use::Other, Purchase::Other},
};

ItemModelManager& itemStore() {
    return *ModelManager::getInstance()->getItemModelManager();
}

std::optional<Flow> findFlow(ItemLv kind, From from) {
    // The starting place changes just the popup types; the kind stays, so the same stamina items
    // are listed.
    if (kind == ItemLv::StaminaRecovery && from != From::Screen) {
        return from == From::MiniGame ? Flow{kind, Use::StaminaFromMiniGame, Purchase::StaminaFromMiniGame}
                                      : Flow{kind, Use::StaminaFromEventMiniGame, Purchase::StaminaFromEventMiniGame};
    }
    // Either storage kind offers the room's items first.
    if (kind == ItemLv::RoomStorageUp || kind == ItemLv::GardenStorageUp) {
        // With no room item owned, the garden is taken without a look at its own stock. If that is
        // empty too, the garden row still leads to the room storage purchase.
        kind = itemStore().getOwnItemsByLv(ItemLv::RoomStorageUp).empty() ? ItemLv::GardenStorageUp
                                                                          : ItemLv::RoomStorageUp;
    }
    const auto* flow = std::ranges::find(kFlows, kind, &Flow::kind);
    return flow == std::end(kFlows) ? std::nullopt : std::optional(*flow);
}

/// By id, but with each A item ahead of the B item of the same strength.
RefList<ItemModel> ownedQueenDegreeItems() {
    RefList<ItemModel> items = itemStore().getOwnItemsByLv2(ItemLv2::QueenDegree);
    // Owned items 39, 40, 42, 43 become 40, 39, 43, 42. If only one of a pair is owned it stays in
    // place, since `end()` must not be swapped.
    for (const auto& [itemB, itemA] : {std::pair{42, 43}, std::pair{39, 40}}) {
        const auto b = std::ranges::find(items, itemB, &ItemModel::getItemId);
        const auto a = std::ranges::find(items, itemA, &ItemModel::getItemId);
        if (a != items.end() && b != items.end()) std::iter_swap(a, b);
    }
    return items;
}

}  // namespace

SceneSource& ItemPopupManager::scenes() {
    static SceneSource source;
    return source;
}

ItemPopupManager* ItemPopupManager::getInstance() {
    auto* manager = ModelManager::getInstance()->held<ItemPopupManager>();
    manager->clearDelegate();
    return manager;
}

void ItemPopupManager::showUseItemFlow(ItemLv kind, UseItemPopupDelegate* useDelegate, ItemPopupFrom from) {
    // Taking the flag resets it even if the flow then ends early, so it affects one call at most.
    // The overload for several kinds neither reads nor clears it.
    const bool offersChoice = std::exchange(isShowConfirmPopup_, false);
    const std::optional<Flow> flow = findFlow(kind, from);
    if (!flow) return;
    useType_ = flow->use;
    // For storage items `flow->kind` may differ from `kind`, so the lookup has to use the former.
    items_ = kind == ItemLv::QueenDegreeBoth ? ownedQueenDegreeItems() : itemStore().getOwnItemsByLv(flow->kind);

    // While no event gacha is open, medals go on to the use popup even with an empty list, and
    // buying is not offered.
    const bool isOutOfSeason =
        kind == ItemLv::GachaMedal && !ModelManager::getInstance()->getGachaDataManager()->isOpenEventGacha();
    if (items_.empty() && !isOutOfSeason) {
        showItemNotFoundPopup(flow->purchase, useDelegate);
    } else if (kind == ItemLv::ChangePartner) {
        // A partner change goes to the character list instead of a use popup, and only when such
        // an item is owned.
        if (Navigator* scene = scenes().get()) scene->pushLayer(LayerType::CharacterList);
    } else if (offersChoice && kind == ItemLv::EleganceUp) {
        showChoicePopup("エレガンスを上げる", flow->purchase, useDelegate);
    } else if (offersChoice && kind == ItemLv::QueenDegreeBoth) {
        showChoicePopup("クイーン度を上げる", flow->purchase, useDelegate);
    } else {
        createUseItemPopup(useDelegate);
    }
}

void ItemPopupManager::showUseItemFlow(const std::vector<ItemLv>& kinds, UseItemPopupDelegate* useDelegate) {
    useType_ = Use::Other;
    items_ = itemStore().getOwnItemsByLv1(kinds);
    if (items_.empty()) return showItemNotFoundPopup(Purchase::Other, useDelegate);
    createUseItemPopup(useDelegate);
}

void ItemPopupManager::showChoicePopup(const std::string& title, Purchase purchaseType,
                                       UseItemPopupDelegate* useDelegate) {
    Popup* popup = Popup::open<Choice>(title);
    if (!popup) return;
    const WeakPtr<UseItemPopupDelegate> delegate = useDelegate;
    // The callbacks go through `this` rather than `getInstance()`, which would clear `delegate_`
    // before the use popup could receive it.
    popup->closeOnTap(Choice::kUse, [this, delegate] { createUseItemPopup(delegate); });
    popup->closeOnTap(Choice::kPurchase,
                      [this, purchaseType, delegate] { showPurchaseItemFlow(purchaseType, delegate); });
}

void ItemPopupManager::createUseItemPopup(UseItemPopupDelegate* useDelegate) {
    auto* popup = UsePurchasedItem::createWithTypeFromItemPage(useType_, items_);
    if (!popup) return;
    popup->setUseItemDelegate(useDelegate);
    popup->setTransmitDelegate(delegate_);
    popup->show();
}

void ItemPopupManager::showPurchaseItemFlow(Purchase type, UseItemPopupDelegate* useDelegate,
                                            PurchasedItemPopupDelegate* purchasedDelegate) {
    // The three types named here skip the list and go straight to the quantity of the first item
    // on sale; `purchasedDelegate` is not passed on for them.
    if (type != Purchase::RoomStorageUp && type != Purchase::GardenStorageUp && type != Purchase::ChangePartner) {
        if (auto* list = PurchaseItemPopup::createWithType(type, useDelegate, purchasedDelegate)) list->show();
        return;
    }
    const auto onSale = PurchaseItemPopup::getCatalogue(type);
    if (onSale.empty()) return;
    if (auto* popup = PurchasingQuantityPopup::createWithItemModel(onSale.front(), type)) {
        if (type != Purchase::ChangePartner) popup->setUseItemPopupDelegate(useDelegate);
        popup->show();
    }
}

void ItemPopupManager::showItemNotFoundPopup(Purchase type, UseItemPopupDelegate* useDelegate) {
    Popup* popup = Popup::open<NotFound>("購入確認", {PurchaseItemPopup::getKindName(type)});
    if (!popup) return;
    popup->hideCloseButton();
    popup->closeOnTap(NotFound::kNo);
    // The popup outlives this call, so the delegate is captured weakly and may be null by the time
    // of the tap.
    popup->closeOnTap(NotFound::kPurchase, [this, type, delegate = WeakPtr<UseItemPopupDelegate>(useDelegate)] {
        showPurchaseItemFlow(type, delegate);
    });
}
