/*
 * Offers an item for use right after its purchase. The purchase type is turned into a use type,
 * which decides the sheet, its texts and what showResult does later. Partner change items take a
 * path of their own: nothing is used here, and the player is sent to the character list instead.
 * The counts come from the owned item, so the item list must be fresh when this popup is made.
 */
#include "Layers/Item/UseItemPopup.h"

#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Layers/Item/UseItemResultPopup.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "layouts/item/purchase.h"
#include "layouts/item/use.h"

namespace {

using Purchase = PurchaseItemPopupType;
using Use = UseItemPopupType;

// Types without a use of their own, such as ChangePartner, GachaMedal and the two storage types,
// fall to Other. A new purchase type does so too until it gets a case here.
Use useTypeOf(Purchase type) {
    switch (type) {
        case Purchase::StoryTicket: return Use::StoryTicket;
        case Purchase::EleganceUp: return Use::EleganceUp;
        case Purchase::Stamina: return Use::Stamina;
        case Purchase::StaminaFromMiniGame: return Use::StaminaFromMiniGame;
        case Purchase::StaminaFromEventMiniGame: return Use::StaminaFromEventMiniGame;
        case Purchase::GachaPoint: return Use::GachaPoint;
        case Purchase::QueenDegreeA: return Use::QueenDegreeA;
        case Purchase::QueenDegreeB: return Use::QueenDegreeB;
        case Purchase::QueenDegreeBoth: return Use::QueenDegreeBoth;
        case Purchase::BeautyUp: return Use::BeautyUp;
        default: return Use::Other;
    }
}

namespace box = popups::itembox;
using ChangeWithItem = layout::chara::CharaChangeHaveitemDirectlyChangeBf;
// A queen degree item shows its change in the gauge, in a sheet as high as the others'.
static_assert(box::PurchasedFavorableItemUsePopup::kSize == box::PurchasedItemUsePopup::kSize);

}  // namespace

bool UseItemPopup::initWithAfterPurchase(Purchase type, ShopItemBaseModel* bought, int count) {
    ItemModel* item = ModelManager::getInstance()->getItemModelManager()->getOwnItemByItemId(bought->getItemId());
    constexpr char kTitle[] = "購入完了";
    // Without an owned record there is nothing to use, so creation fails and the caller goes on
    // without this popup.
    if (!item) return false;
    // The template is chosen by purchase type, before the use begins. Queen degree items share the
    // general template, which is why their sheet must have the same size.
    if (type == Purchase::ChangePartner) {
        if (!initTemplateFor<ChangeWithItem>(kTitle)) return false;
    } else if (!(type == Purchase::Other ? initTemplateFor<box::PurchasedOtherItemUsePopup>(kTitle)
                                         : initTemplateFor<box::PurchasedItemUsePopup>(kTitle))) {
        return false;
    }
    if (type == Purchase::ChangePartner) {
        makeChangePartnerItemPopup(bought, item->getCount());
        return true;
    }

    const ItemUse& use = beginUse(useTypeOf(type), item);
    // The owned count already includes the purchase. With 5 to a unit, 2 units bought and 17
    // owned, the sheet shows 7 before and 17 after.
    VariantList texts{bought->getName(), bought->getName(), item->getCount() - bought->getCount() * count,
                      item->getCount()};
    if (use.type == Use::Other) {
        addSheet(box::PurchasedOtherItemUsePopup::kPath, std::move(texts));
    } else if (use.isQueenDegree()) {
        texts.push_back(use.getAdditionalString());
        addSheet(box::PurchasedFavorableItemUsePopup::kPath, std::move(texts));
    } else {
        // The texts fill the sheet's placeholders in order, so each kind only appends to the
        // common four: one more for queen degrees, four more here, none for Other.
        texts.insert(texts.end(), {use.getItemTypeString(), use.from, use.getTo(), use.getAdditionalString()});
        addSheet(box::PurchasedItemUsePopup::kPath, std::move(texts));
    }
    return true;
}

void UseItemPopup::makeChangePartnerItemPopup(const ShopItemBaseModel* bought, int owned) {
    Node* sheet = item_popup::addLayout(this, ChangeWithItem::kPath, {bought->getName(), owned});
    item_popup::addIcon(sheet, bought, item_popup::spotIn(ChangeWithItem::kPath, ChangeWithItem::kIcon));
    closeOnTap(ChangeWithItem::kNo);
    // The scene is looked up at the tap, not captured, and the tap only closes the popup if there
    // is none.
    closeOnTap(ChangeWithItem::kYes, [] {
        if (Navigator* scene = ItemPopupManager::scenes().get()) scene->pushLayer(LayerType::CharacterList);
    });
}

void UseItemPopup::showResult() {
    const ItemUse& use = getUse();
    // Items of type Other get neither a result popup nor an analytics event; among them only
    // campaign items lead on, to their page.
    if (use.type == Use::Other) {
        if (use.item->getLv1() == ItemLv::Campaign) showCampaignPage();
        return;
    }
    AdSDKSender::sendGoogleAnalytics("UseItem", "Purchase", use.item->getName(), use.item->getItemId());
    if (auto* result = engine::make<UseItemResultPopup>(use, getUseItemDelegate(), Purchase::Stamina)) result->show();
}
