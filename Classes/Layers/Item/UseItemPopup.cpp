#include "Layers/Item/UseItemPopup.h"

#include "Layers/Item/ItemPopupParts.h"
#include "Layers/Item/UseItemResultPopup.h"
#include "Layers/Shell/SceneMain.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/Platform/AdSDKSender.h"

namespace {

using Purchase = PurchaseItemPopupType;
using Use = UseItemPopupType;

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

}  // namespace

bool UseItemPopup::initWithAfterPurchase(Purchase type, ShopItemBaseModel* bought, int count) {
    ItemModel* item = ModelManager::getInstance()->getItemModelManager()->getOwnItemByItemId(bought->getItemId());
    const int height = type == Purchase::ChangePartner ? 700 : type == Purchase::Other ? 840 : 920;
    if (!item || !initByTemplate(height, "購入完了")) return false;
    if (type == Purchase::ChangePartner) {
        makeChangePartnerItemPopup(bought, item->getCount());
        return true;
    }

    const ItemUse& use = beginUse(useTypeOf(type), item);
    VariantList texts{bought->getName(), bought->getName(), item->getCount() - bought->getCount() * count,
                      item->getCount()};
    if (use.type == Use::Other) {
        addSheet("popups/itembox/purchased_other_item_use_popup.json", std::move(texts), 505, 140);
    } else if (use.isQueenDegree()) {
        texts.push_back(use.getAdditionalString());
        addSheet("popups/itembox/purchased_favorable_item_use_popup.json", std::move(texts), 585, 240);
    } else {
        texts.insert(texts.end(), {use.getItemTypeString(), use.from, use.getTo(), use.getAdditionalString()});
        addSheet("popups/itembox/purchased_item_use_popup.json", std::move(texts), 585, 240);
    }
    return true;
}

void UseItemPopup::makeChangePartnerItemPopup(const ShopItemBaseModel* bought, int owned) {
    enum { kLaterButton = 10040, kCharacterListButton = 10041 };
    Node* sheet = item_popup::addLayout(this, "layout/chara/chara_change_haveitem_directly_change_bf.json",
                                        {bought->getName(), owned});
    item_popup::addIcon(sheet, bought, {140, 300});
    closeOnTap(kLaterButton);
    closeOnTap(kCharacterListButton, [] {
        if (SceneMain* scene = SceneMain::getRunning()) scene->pushLayer(LayerType::CharacterList);
    });
}

void UseItemPopup::showResult() {
    const ItemUse& use = getUse();
    if (use.type == Use::Other) {
        if (use.item->getLv1() == ItemLv::Campaign) showCampaignPage();
        return;
    }
    AdSDKSender::sendGoogleAnalytics("UseItem", "Purchase", use.item->getName(), use.item->getItemId());
    if (auto* result = engine::make<UseItemResultPopup>(use, getUseItemDelegate(), Purchase::Stamina)) result->show();
}
